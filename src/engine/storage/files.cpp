/*
 * Reads and writes whole files, taking relative paths from a data folder kept in shared state.
 * Write goes through a draft that is flushed, synced and renamed over the target, and then syncs
 * the folder; Append only flushes. While PowerCut is following, whole writes, syncs and renames
 * pass through it, so that it can stand in for any of them. Failures travel in errno until
 * ReportFailure logs them.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/storage/power_cut.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

struct FilesState {
    fs::path dataFolder;
};

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp fills in the X's in place, so the name holds the real folder afterwards.
        std::string name = fs::temp_directory_path() / "parcel-pantry-XXXXXX";
        if (!mkdtemp(name.data())) {
            throw fs::filesystem_error("Cannot make a folder", name, std::error_code(errno, std::generic_category()));
        }
        _path = name;
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const fs::path& path, const char* mode) {
    return File(std::fopen(path.c_str(), mode), &std::fclose);
}

fs::path Resolve(const fs::path& path) {
    return path.is_absolute() ? path : DataFolder() / path;
}

// Null when it fails, with the reason in errno. A power cut follows what is written whole, which is synced.
File Put(const fs::path& path, const char* mode, std::string_view bytes) {
    // Not checked: if the folder is missing, the open below fails and sets errno.
    std::error_code reportedByOpen;
    fs::create_directories(path.parent_path(), reportedByOpen);
    File file = Open(path, mode);
    if (!file) return file;
    const auto put = [&] {
        // Writing nothing would make fwrite return 0, so empty bytes count as written without a
        // call.
        const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
        return written && std::fflush(file.get()) == 0 ? 0 : -1;
    };
    const bool whole = std::string_view(mode) == "wb" && PowerCut::Following();
    if ((whole ? PowerCut::Write(fileno(file.get()), 0, static_cast<int64_t>(bytes.size()), put) : put()) != 0) {
        file.reset();
    }
    return file;
}

int Sync(std::FILE* file) {
    const auto sync = [file] { return fsync(fileno(file)); };
    return PowerCut::Following() ? PowerCut::Sync(fileno(file), sync) : sync();
}

int Rename(const fs::path& from, const fs::path& to) {
    const auto rename = [&] { return std::rename(from.c_str(), to.c_str()); };
    return PowerCut::Following() ? PowerCut::Rename(from, to, rename) : rename();
}

// A renamed file is on the disk for good only once its folder is: until then a power cut can bring the old one back.
int SyncFolderOf(const fs::path& path) {
    const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return -1;
    const auto sync = [folder] { return fsync(folder); };
    const int synced = PowerCut::Following() ? PowerCut::SyncFolder(folder, sync) : sync();
    // close can overwrite errno, which the caller still has to report.
    const int error = errno;
    close(folder);
    errno = error;
    return synced;
}

// Call it before anything else can change errno. It gives false so that callers can return it
// directly.
bool ReportFailure(const fs::path& path) {
    const char* reason = std::strerror(errno);
    Log::Error("Could not write {}: {}.", path.string(), reason);
    return false;
}

}  // namespace

const fs::path& DataFolder() {
    fs::path& folder = Immortal<FilesState>().dataFolder;
    if (folder.empty()) {
        // Made on the first call that finds no folder set, so a host that sets one first never
        // creates it.
        static const TemporaryFolder temporary;
        folder = temporary.Path();
    }
    return folder;
}

void SetDataFolder(const fs::path& folder) {
    fs::create_directories(folder);
    // Made absolute, so that a later change of the working directory does not move it.
    Immortal<FilesState>().dataFolder = fs::absolute(folder);
}

bool IsPlainName(std::string_view name) {
    // The length is given because the null character in the literal would otherwise end it after
    // two.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.find_first_of(kForbidden) == name.npos && name.find("..") == name.npos;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(Resolve(path), ignored);
}

std::optional<std::string> Read(const fs::path& path) {
    const File file = Open(Resolve(path), "rb");
    if (!file) return {};
    std::string bytes;
    char chunk[16384];
    while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) {
        bytes.append(chunk, count);
    }
    // fread gives 0 both at the end and on an error; only ferror tells a partial read from a whole
    // one.
    if (std::ferror(file.get())) return {};
    return bytes;
}

bool Write(const fs::path& path, std::string_view bytes) {
    const fs::path target = Resolve(path);
    // Beside the target, since a rename replaces a file in one step only within one file system.
    const fs::path draft = target.string() + ".writing";
    const File file = Put(draft, "wb", bytes);
    if (file && Sync(file.get()) == 0 && Rename(draft, target) == 0) {
        // The new bytes are already in place here, even when this gives false, and no draft is
        // left to delete.
        return SyncFolderOf(target) == 0 || ReportFailure(target);
    }
    // Reported before the draft is deleted, as deleting can change errno.
    ReportFailure(target);
    Delete(draft);
    return false;
}

bool Append(const fs::path& path, std::string_view bytes) {
    const fs::path target = Resolve(path);
    return Put(target, "ab", bytes) || ReportFailure(target);
}

bool Delete(const fs::path& path) {
    std::error_code ignored;
    // Exists accepts only regular files, so a folder is left alone.
    return Exists(path) && fs::remove(Resolve(path), ignored);
}

}  // namespace Engine::Files
