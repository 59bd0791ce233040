#include "engine/storage/power_cut.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/immortal.h"
#include "engine/core/random.h"

namespace Engine::PowerCut {
namespace {

// The smallest part of a disk that is written at once: a write is torn at one of its sectors.
constexpr int64_t kSector = 512;
// What a page cache writes back at once.
constexpr int64_t kPage = 4096;

// One change to a file since its last sync, with what it replaced.
struct Change {
    bool write = true;
    // A write's bytes; for a truncation, the bytes it cut off.
    int64_t offset = 0;
    int64_t length = 0;
    int64_t sizeBefore = 0;
    // What [offset, offset + length) held of the file as it was before.
    std::string before;
};

// A file with changes since its last sync.
struct Followed {
    // A descriptor of its own, so that the file can be put back after the layer has closed it, renamed or deleted;
    // while it is open, no other file can take the file's number.
    int descriptor = -1;
    std::string name;
    std::vector<Change> unsynced;
};

// A rename since its folder's last sync, with the file that it put out of the way, open so that it can come back.
struct Renamed {
    std::string from;
    std::string to;
    int replaced = -1;
};

using Identity = std::pair<dev_t, ino_t>;

struct State {
    std::mutex mutex;
    std::atomic<bool> following{false};
    RandomGenerator chance;
    int64_t steps = 0;
    // The step that the power goes at; 0 for none.
    int64_t cutAt = 0;
    bool asKill = false;
    std::map<Identity, Followed> files;
    // By folder, in the order they were made.
    std::map<Identity, std::vector<Renamed>> renames;
};

State& TheState() {
    return Immortal<State>();
}

int64_t SizeOf(int descriptor) {
    struct stat facts{};
    return fstat(descriptor, &facts) == 0 ? facts.st_size : 0;
}

std::string ReadAt(int descriptor, int64_t offset, int64_t length) {
    std::string bytes(static_cast<size_t>(std::max<int64_t>(length, 0)), '\0');
    int64_t done = 0;
    while (done < length) {
        const ssize_t read = pread(descriptor, bytes.data() + done, length - done, offset + done);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

// What is written back at the cut; a failure there leaves the file as the layer left it, which the line says.
bool WriteAt(int descriptor, int64_t offset, std::string_view bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = pwrite(descriptor, bytes.data() + done, bytes.size() - done, offset + done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

Followed& Find(State& state, int descriptor) {
    struct stat facts{};
    fstat(descriptor, &facts);
    auto [found, added] = state.files.try_emplace({facts.st_dev, facts.st_ino});
    if (added) {
        found->second.descriptor = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        std::error_code unknown;
        const auto path = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), unknown);
        found->second.name = unknown ? fmt::format("file {}", facts.st_ino) : path.filename().string();
    }
    return found->second;
}

// Puts back what CHANGE replaced.
bool Undo(int descriptor, const Change& change) {
    bool done = true;
    if (!change.write) done &= ftruncate(descriptor, change.sizeBefore) == 0;
    done &= WriteAt(descriptor, change.offset, change.before);
    if (change.write && change.offset + change.length > change.sizeBefore) {
        done &= ftruncate(descriptor, change.sizeBefore) == 0;
    }
    return done;
}

std::string Changes(size_t count) {
    return fmt::format("{} change{}", count, count == 1 ? "" : "s");
}

// The changes reached the disk in their order up to one sector, which holds garbage from a random byte on; gives the
// words for it.
std::string Tear(Followed& file, int64_t sectors, RandomGenerator& chance, bool& done) {
    std::vector<Change>& changes = file.unsynced;
    int64_t sector = static_cast<int64_t>(chance.NextBits() % static_cast<uint64_t>(sectors));
    size_t torn = 0;
    for (;; ++torn) {
        const Change& change = changes[torn];
        if (!change.write || change.length == 0) continue;
        const int64_t count = (change.offset + change.length - 1) / kSector - change.offset / kSector + 1;
        if (sector < count) break;
        sector -= count;
    }
    for (size_t later = changes.size(); later-- > torn + 1;)
        done &= Undo(file.descriptor, changes[later]);
    const Change& change = changes[torn];
    const int64_t end = change.offset + change.length;
    const int64_t from = std::max(change.offset, (change.offset / kSector + sector) * kSector);
    const int64_t to = std::min(end, (change.offset / kSector + sector + 1) * kSector);
    const int64_t garbageFrom = from + static_cast<int64_t>(chance.NextBits() % static_cast<uint64_t>(to - from));
    std::string garbage(static_cast<size_t>(to - garbageFrom), '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(chance.NextBits());
    done &= WriteAt(file.descriptor, garbageFrom, garbage);
    // The rest of that write never arrived.
    if (to - change.offset < static_cast<int64_t>(change.before.size())) {
        done &= WriteAt(file.descriptor, to, std::string_view(change.before).substr(to - change.offset));
    }
    if (end > change.sizeBefore) done &= ftruncate(file.descriptor, std::max(change.sizeBefore, to)) == 0;
    return fmt::format("{}: of {} since its last sync, {} kept and the next torn at byte {}", file.name,
                       Changes(changes.size()), torn, garbageFrom);
}

// A page cache writes a file's dirty pages back in any order: each page that the changes wrote holds, whole, what it
// was last given or what it held at the last sync, and a page past the synced end that never arrived reads as
// zeros when a later one did. A file cut short keeps its synced length or its last one.
std::string Scatter(Followed& file, RandomGenerator& chance, bool& done) {
    const std::vector<Change>& changes = file.unsynced;
    const int64_t lastSize = SizeOf(file.descriptor);
    std::map<int64_t, std::string> pages;
    for (const Change& change : changes) {
        if (!change.write || change.length == 0) continue;
        for (int64_t page = change.offset / kPage; page <= (change.offset + change.length - 1) / kPage; ++page) {
            if (page * kPage < lastSize && !pages.contains(page)) {
                pages.emplace(page, ReadAt(file.descriptor, page * kPage, std::min(kPage, lastSize - page * kPage)));
            }
        }
    }
    for (auto change = changes.rbegin(); change != changes.rend(); ++change)
        done &= Undo(file.descriptor, *change);
    if (lastSize < SizeOf(file.descriptor) && chance.NextBits() % 2 == 0) {
        done &= ftruncate(file.descriptor, lastSize) == 0;
    }
    size_t arrived = 0;
    for (const auto& [page, bytes] : pages) {
        if (chance.NextBits() % 2 == 0) continue;
        done &= WriteAt(file.descriptor, page * kPage, bytes);
        ++arrived;
    }
    return fmt::format("{}: of {} since its last sync, {} of {} pages written back out of order", file.name,
                       Changes(changes.size()), arrived, pages.size());
}

// What the cut leaves of one file, and the words for it.
std::string Settle(Followed& file, RandomGenerator& chance) {
    std::vector<Change>& changes = file.unsynced;
    int64_t sectors = 0;
    for (const Change& change : changes) {
        if (change.write && change.length > 0) {
            sectors += (change.offset + change.length - 1) / kSector - change.offset / kSector + 1;
        }
    }
    bool done = true;
    std::string what;
    const uint64_t way = sectors == 0 ? 0 : chance.NextBits() % 3;
    if (way == 0) {
        for (auto change = changes.rbegin(); change != changes.rend(); ++change)
            done &= Undo(file.descriptor, *change);
        what = fmt::format("{}: {} since its last sync dropped", file.name, Changes(changes.size()));
    } else if (way == 1) {
        what = Tear(file, sectors, chance, done);
    } else {
        what = Scatter(file, chance, done);
    }
    changes.clear();
    return done ? what : what + " (putting it back failed: " + std::strerror(errno) + ")";
}

std::string Renames(size_t count) {
    return fmt::format("{} rename{}", count, count == 1 ? "" : "s");
}

// Puts the renamed file back under its old name, and the file that it replaced, as that now holds, back in its place.
bool Undo(const Renamed& renamed) {
    bool done = std::rename(renamed.to.c_str(), renamed.from.c_str()) == 0;
    if (renamed.replaced < 0) return done;
    struct stat facts{};
    fstat(renamed.replaced, &facts);
    const int back = open(renamed.to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, facts.st_mode & 07777);
    done &= back >= 0 && WriteAt(back, 0, ReadAt(renamed.replaced, 0, facts.st_size));
    if (back >= 0) close(back);
    return done;
}

void Forget(std::vector<Renamed>& renames) {
    for (const Renamed& renamed : renames) {
        if (renamed.replaced >= 0) close(renamed.replaced);
    }
    renames.clear();
}

// What the cut leaves of one folder's renames, after the files' own bytes have been settled.
std::string Settle(std::vector<Renamed>& renames, RandomGenerator& chance) {
    // The folder's changes reached the disk in their order, up to any of them.
    const size_t kept = chance.NextBits() % 2 == 0 ? 0 : chance.NextBits() % (renames.size() + 1);
    bool done = true;
    for (size_t later = renames.size(); later-- > kept;)
        done &= Undo(renames[later]);
    const std::string folder = std::filesystem::path(renames.front().to).parent_path().filename().string();
    std::string what =
        fmt::format("folder {}: of {} since its last sync, {} kept", folder, Renames(renames.size()), kept);
    if (!done) what += fmt::format(" (putting it back failed: {})", std::strerror(errno));
    Forget(renames);
    return what;
}

[[noreturn]] void CutLocked(State& state) {
    if (state.asKill) {
        std::fputs(fmt::format("The process was killed at step {}.\n", state.steps).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(0);
    }
    std::string line = fmt::format("The power was cut at step {}", state.steps);
    for (auto& [identity, file] : state.files) {
        if (!file.unsynced.empty()) line += "; " + Settle(file, state.chance);
    }
    for (auto& [identity, renames] : state.renames) {
        if (!renames.empty()) line += "; " + Settle(renames, state.chance);
    }
    line += ".\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(0);
}

// Counts a step of a followed file; cuts when the power goes at it.
State& Step() {
    State& state = TheState();
    ++state.steps;
    if (state.cutAt != 0 && state.steps >= state.cutAt) CutLocked(state);
    return state;
}

// Counts the step, and notes what the change replaces before the call makes it. A truncation to OFFSET takes away
// what lies past it.
int Changing(int descriptor, bool write, int64_t offset, int64_t length, const std::function<int()>& call) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    Step();
    Followed& file = Find(state, descriptor);
    const int64_t size = SizeOf(file.descriptor);
    if (!write) {
        length = std::max<int64_t>(size - offset, 0);
        offset = std::min(offset, size);
    }
    file.unsynced.push_back(Change{.write = write,
                                   .offset = offset,
                                   .length = length,
                                   .sizeBefore = size,
                                   .before = ReadAt(file.descriptor, offset, std::min(length, size - offset))});
    return call();
}

std::optional<Identity> IdentityOf(const std::filesystem::path& path) {
    struct stat facts{};
    if (stat(path.c_str(), &facts) != 0) return std::nullopt;
    return Identity{facts.st_dev, facts.st_ino};
}

// Counts the step of a sync of DESCRIPTOR and, once it succeeded, stops following the file or folder that it holds
// (in FOLLOWED, handed to DROP first): nothing of what it was given can be lost any more.
template <class Kept, class Drop>
int Synced(int descriptor, const std::function<int()>& sync, std::map<Identity, Kept> State::* followed, Drop drop) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    Step();
    const int result = sync();
    struct stat facts{};
    if (result == 0 && fstat(descriptor, &facts) == 0) {
        auto& kept = state.*followed;
        if (const auto found = kept.find({facts.st_dev, facts.st_ino}); found != kept.end()) {
            drop(found->second);
            kept.erase(found);
        }
    }
    return result;
}

}  // namespace

void Follow(uint64_t seed) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.chance.Seed(static_cast<int64_t>(seed));
    state.following = true;
}

bool Following() {
    return TheState().following.load(std::memory_order_relaxed);
}

void CutAt(int64_t steps, bool asKill) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.cutAt = state.steps + std::max<int64_t>(steps, 1);
    state.asKill = asKill;
}

void Cut() {
    State& state = TheState();
    state.mutex.lock();
    ++state.steps;
    CutLocked(state);
}

int Write(int descriptor, int64_t offset, int64_t length, const std::function<int()>& write) {
    return Changing(descriptor, true, offset, length, write);
}

int Truncate(int descriptor, int64_t size, const std::function<int()>& truncate) {
    return Changing(descriptor, false, size, 0, truncate);
}

int Sync(int descriptor, const std::function<int()>& sync) {
    // What it holds now is on the disk for good, which the file's next change starts from.
    return Synced(descriptor, sync, &State::files, [](Followed& file) { close(file.descriptor); });
}

int Rename(const std::string& from, const std::string& to, const std::function<int()>& rename) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    Step();
    const auto folder = IdentityOf(std::filesystem::path(to).parent_path());
    const int replaced = open(to.c_str(), O_RDONLY | O_CLOEXEC);
    const int result = rename();
    if (result == 0 && folder) {
        state.renames[*folder].push_back(Renamed{.from = from, .to = to, .replaced = replaced});
    } else if (replaced >= 0) {
        close(replaced);
    }
    return result;
}

int SyncFolder(int descriptor, const std::function<int()>& sync) {
    return Synced(descriptor, sync, &State::renames, Forget);
}

}  // namespace Engine::PowerCut
