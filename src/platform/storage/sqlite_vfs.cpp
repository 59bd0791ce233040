/*
 * Puts a file layer of its own between SQLite and the system's one, adding planned faults, reports
 * to Engine::PowerCut while it is following, and a record of how far a write-ahead log was synced.
 * SQLite enters through Open, which sets up a File in memory that SQLite provides, and then calls
 * the functions in kMethods, which reach the system's file through Real. Read, Write, Truncate and
 * Sync ask Failing first, so a call that is to fail touches neither the disk nor the power cut.
 * The fault plan is shared by the whole process under a mutex; other state of an open file stays
 * in its File. Name registers the layer, so it has to be called before a database is opened with
 * it.
 */
#include "platform/storage/sqlite_vfs.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/power_cut.h"
#include "platform/storage/write_ahead_log.h"

namespace Platform::SqliteVfs {
namespace {

constexpr std::string_view kDescriptorFolders = "/proc/self/fd/";

// One plan for all connections and threads, hence the mutex. The seen count covers only calls of
// the planned step, the injected count only those that were told to fail.
struct Faults {
    std::mutex mutex;
    std::optional<Fault> planned;
    int seen = 0;
    int injected = 0;
};

Faults& TheFaults() {
    static Faults faults;
    return faults;
}

// Whether this call is to fail. Counts the call when a fault of its step is planned.
bool Failing(FaultStep step, FaultKind& kind) {
    Faults& faults = TheFaults();
    const std::scoped_lock lock(faults.mutex);
    if (!faults.planned || faults.planned->step != step) return false;
    // The index is negative while calls are still to pass. With passing 2 and failing 3, the first
    // five calls get -2, -1, 0, 1 and 2: two pass, three fail, and the sixth, at 3, passes again.
    // A negative failing count never runs out.
    const int index = faults.seen++ - faults.planned->passing;
    if (index < 0 || (faults.planned->failing >= 0 && index >= faults.planned->failing)) return false;
    ++faults.injected;
    kind = faults.planned->kind;
    return true;
}

// The result a failing call gives, with errno set as the system's layer would have left it.
int Failure(FaultKind kind, int ioError) {
    // Only InputOutput leaves the switch, and so gives the caller's own code, such as
    // SQLITE_IOERR_READ. The other kinds give the same result whichever step failed.
    switch (kind) {
        case FaultKind::DiskFull: errno = ENOSPC; return SQLITE_FULL;
        case FaultKind::ReadOnly: errno = EROFS; return SQLITE_READONLY;
        case FaultKind::Refused: errno = EACCES; return SQLITE_PERM;
        case FaultKind::Damaged: errno = 0; return SQLITE_CORRUPT;
        case FaultKind::InputOutput: break;
    }
    errno = EIO;
    return ioError;
}

sqlite3_vfs* System() {
    // The default layer, looked up once. Registered adds this file's layer without making it the
    // default, so the lookup cannot give that one and have calls go round in a circle.
    static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return system;
}

// A file of the system's layer, which this one's file holds right behind itself.
struct File {
    // Has to stay the first member: SQLite only knows a pointer to this part, and the functions
    // below cast it back to the whole File.
    sqlite3_file base;
    // Points into the same block of memory as this File, so it is closed through its methods but
    // not freed on its own.
    sqlite3_file* real;
    // Its name, which SQLite keeps until it closes the file, for a descriptor of its own that a power cut follows.
    const char* name;
    // Stays -1 until Followed needs it, so a file that nobody follows and that is no log costs no
    // second descriptor.
    int descriptor;
    // A write-ahead log, with the record of how far it was synced, opened at its first sync.
    bool log;
    int record;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// The file's descriptor of its own, for the power cut and for reading a log, opened on first use; -1 for a file
// without a name, which SQLite deletes as it closes it.
int Followed(sqlite3_file* file) {
    auto* wrapped = reinterpret_cast<File*>(file);
    if (wrapped->descriptor < 0 && wrapped->name != nullptr) {
        // A failed open leaves -1 behind, so the next call tries again; meanwhile the callers go
        // on without the descriptor.
        wrapped->descriptor = open(wrapped->name, O_RDWR | O_CLOEXEC);
    }
    return wrapped->descriptor;
}

int Close(sqlite3_file* file) {
    // Both descriptors are opened on demand, so either may still be -1 here. They belong to this
    // layer, and the system's close knows nothing of them.
    if (const int descriptor = reinterpret_cast<File*>(file)->descriptor; descriptor >= 0) close(descriptor);
    if (const int record = reinterpret_cast<File*>(file)->record; record >= 0) close(record);
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (FaultKind kind{}; Failing(FaultStep::Read, kind)) return Failure(kind, SQLITE_IOERR_READ);
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (FaultKind kind{}; Failing(FaultStep::Write, kind)) return Failure(kind, SQLITE_IOERR_WRITE);
    // Handed to the power cut as a callback, so that the real write takes place within its call.
    // Without one following, or without a descriptor to follow, it simply runs.
    const auto write = [&] { return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset); };
    if (Engine::PowerCut::Following() && Followed(file) >= 0) {
        return Engine::PowerCut::Write(Followed(file), offset, amount, write);
    }
    return write();
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    // Truncating and syncing count as the write step too: with one call to pass, a write followed
    // by a sync fails at the sync.
    if (FaultKind kind{}; Failing(FaultStep::Write, kind)) return Failure(kind, SQLITE_IOERR_TRUNCATE);
    const auto truncate = [&] { return Real(file)->pMethods->xTruncate(Real(file), size); };
    if (Engine::PowerCut::Following() && Followed(file) >= 0) {
        return Engine::PowerCut::Truncate(Followed(file), size, truncate);
    }
    return truncate();
}

// Writes the record of how far the log was synced, and syncs it; a record that is not there only has the next start
// take the log as synced no further than its header. A record made anew is made lasting in its folder as well.
void NoteSynced(File& log, const WriteAheadLog::Reach& reach) {
    // Asked once, so that the record's folder, write and sync are all handled the same way even if
    // following changes meanwhile.
    const bool following = Engine::PowerCut::Following();
    if (log.record < 0) {
        const std::string name = WriteAheadLog::RecordOf(log.name);
        struct stat facts{};
        // The record takes the log's permission bits, less what the process's umask removes. The
        // log's descriptor is open by now, because Sync only gets a reach through it.
        const mode_t mode = fstat(log.descriptor, &facts) == 0 ? facts.st_mode & 0777 : 0644;
        // O_EXCL tells a record made here from one that was there already; only the new one needs
        // its folder synced.
        log.record = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (log.record >= 0) {
            // Cuts the name after its last slash: "/data/x" gives "/data/.". A name without a
            // slash gives ".", since npos plus one is zero, and so the current folder.
            const std::string folder = name.substr(0, name.rfind('/') + 1) + ".";
            if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
                const auto sync = [&] { return fsync(descriptor); };
                if (following) {
                    Engine::PowerCut::SyncFolder(descriptor, sync);
                } else {
                    sync();
                }
                close(descriptor);
            }
        } else if (errno == EEXIST) {
            log.record = open(name.c_str(), O_RDWR | O_CLOEXEC);
        }
        // Without a record the log's sync still counts as done. The descriptor stays -1, so the
        // next sync of the log tries again.
        if (log.record < 0) return;
    }
    const std::string bytes = WriteAheadLog::Record(reach);
    const auto write = [&] {
        // Written over the previous record from offset 0. A short write counts as a failure, and
        // the sync is then left out.
        return pwrite(log.record, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) ? 0 : -1;
    };
    const auto sync = [&] { return fdatasync(log.record); };
    if (following) {
        if (Engine::PowerCut::Write(log.record, 0, static_cast<int64_t>(bytes.size()), write) == 0) {
            Engine::PowerCut::Sync(log.record, sync);
        }
    } else if (write() == 0) {
        sync();
    }
}

int Sync(sqlite3_file* file, int flags) {
    if (FaultKind kind{}; Failing(FaultStep::Write, kind)) return Failure(kind, SQLITE_IOERR_FSYNC);
    const auto sync = [&] { return Real(file)->pMethods->xSync(Real(file), flags); };
    auto* wrapped = reinterpret_cast<File*>(file);
    // What the log holds before the sync is what the sync makes lasting; frames that come meanwhile are not.
    WriteAheadLog::Reach reach;
    // For a file that is not a log the reach stays empty, which keeps it from getting a record
    // below.
    if (wrapped->log && Followed(file) >= 0) reach = WriteAheadLog::Reached(Followed(file));
    const int result =
        Engine::PowerCut::Following() && Followed(file) >= 0 ? Engine::PowerCut::Sync(Followed(file), sync) : sync();
    // A log synced with no frames since its header needs no record: that much is always synced.
    if (result == SQLITE_OK && !reach.header.empty() &&
        reach.committedEnd > static_cast<int64_t>(reach.header.size())) {
        // Comes only after the log's own sync succeeded, so that the record does not claim frames
        // the disk may not have. Its failure does not change the result SQLite gets.
        NoteSynced(*wrapped, reach);
    }
    return result;
}

// From here to Unfetch the calls go straight on, with the system's file in place of this one. They
// are neither counted for a planned fault nor reported to the power cut.
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// What SQLite writes into this shared memory does not pass through Write, so planned faults and
// the power cut do not see it.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// Pages that SQLite maps come this way instead of through Read, so a planned read fault does not
// count them.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, pages);
}

// Version 3 promises SQLite the shared memory calls, which a write-ahead log needs, and the two
// for mapped pages, so none of these may be left empty.
const sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<File*>(file);
    // SQLite closes a file whose methods are set, even after a failed open. They stay null until
    // there is a system's file to close.
    wrapped->base.pMethods = nullptr;
    // The memory right behind this File, for which Registered asks by adding the system's size to
    // its own.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    wrapped->name = name;
    wrapped->descriptor = -1;
    wrapped->log = (flags & SQLITE_OPEN_WAL) != 0;
    wrapped->record = -1;
    // Only the database itself counts for the open step; opening its log or a journal neither
    // fails nor uses up a call that was to pass.
    if (FaultKind kind{}; (flags & SQLITE_OPEN_MAIN_DB) != 0 && Failing(FaultStep::Open, kind)) {
        if (kind != FaultKind::ReadOnly) {
            // Called only for the errno it sets. A full disk at opening thus gives SQLITE_CANTOPEN
            // with ENOSPC, not SQLITE_FULL.
            Failure(kind, SQLITE_CANTOPEN);
            return SQLITE_CANTOPEN;
        }
        // A read-only fault lets the open go ahead without the right to write. The create flag has
        // to go as well, as it is only valid together with read-write; a missing file then fails
        // to open.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int result = System()->xOpen(System(), name, wrapped->real, flags, outFlags);
    // Once the system's file has methods, it is to be closed even when opening it failed.
    if (wrapped->real->pMethods != nullptr) wrapped->base.pMethods = &kMethods;
    return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    // A log's record goes with it; one left behind would name a log that is no longer there, which no start reads.
    if (std::string_view(name).ends_with("-wal")) unlink(WriteAheadLog::RecordOf(name).c_str());
    // The log goes after its record, so a process killed between the two leaves a log without a
    // record, which merely counts as synced up to its header.
    return System()->xDelete(System(), name, syncFolder);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return System()->xAccess(System(), name, flags, result);
}

// The system's layer follows links to give the file's own path, which for a descriptor's folder is the long one.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    // The name is kept as it is, so the names SQLite derives from it, such as the log's, go
    // through the descriptor too. That descriptor has to stay open as long as they are used.
    if (std::string_view(name).starts_with(kDescriptorFolders)) {
        const size_t length = std::strlen(name);
        // The closing null needs room as well: "/proc/self/fd/7/preferences.db" has 30 characters
        // and needs a size of at least 31.
        if (length >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
        std::memcpy(out, name, length + 1);
        return SQLITE_OK;
    }
    return System()->xFullPathname(System(), name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name) {
    return System()->xDlOpen(System(), name);
}

void DlError(sqlite3_vfs*, int size, char* out) {
    System()->xDlError(System(), size, out);
}

// Returns a pointer to a function, which is why the parameters stand in the middle of the
// declaration.
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))() {
    return System()->xDlSym(System(), library, symbol);
}

void DlClose(sqlite3_vfs*, void* library) {
    System()->xDlClose(System(), library);
}

int Randomness(sqlite3_vfs*, int size, char* out) {
    return System()->xRandomness(System(), size, out);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return System()->xSleep(System(), microseconds);
}

int CurrentTime(sqlite3_vfs*, double* days) {
    return System()->xCurrentTime(System(), days);
}

// SQLite asks this after a failed open or an I/O error, and the system's Unix layer answers with
// errno. That is how the errno set by Failure reaches sqlite3_system_errno.
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return System()->xGetLastError(System(), size, out);
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* milliseconds) {
    return System()->xCurrentTimeInt64(System(), milliseconds);
}

// The replacement takes effect in the system's layer, and so also for connections that do not use
// this one.
int SetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return System()->xSetSystemCall(System(), name, call);
}

sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs*, const char* name) {
    return System()->xGetSystemCall(System(), name);
}

const char* NextSystemCall(sqlite3_vfs*, const char* name) {
    return System()->xNextSystemCall(System(), name);
}

sqlite3_vfs* Registered() {
    // Static and not const, because SQLite keeps the pointer and links the layer into its list
    // through pNext.
    static sqlite3_vfs vfs = [] {
        // Has to come before System is first asked, as the system's layers are registered by it.
        sqlite3_initialize();
        // The functions above call the system's without checking for null. The calls for the time
        // in milliseconds and for system calls only exist from versions 2 and 3 on.
        if (System() == nullptr || System()->iVersion < 3) throw std::runtime_error("SQLite has no file layer to use.");
        return sqlite3_vfs{
            .iVersion = 3,
            .szOsFile = static_cast<int>(sizeof(File)) + System()->szOsFile,
            .mxPathname = System()->mxPathname,
            .pNext = nullptr,
            .zName = "pantry",
            .pAppData = nullptr,
            .xOpen = Open,
            .xDelete = Delete,
            .xAccess = Access,
            .xFullPathname = FullPathname,
            .xDlOpen = DlOpen,
            .xDlError = DlError,
            .xDlSym = DlSym,
            .xDlClose = DlClose,
            .xRandomness = Randomness,
            .xSleep = Sleep,
            .xCurrentTime = CurrentTime,
            .xGetLastError = GetLastError,
            .xCurrentTimeInt64 = CurrentTimeInt64,
            .xSetSystemCall = SetSystemCall,
            .xGetSystemCall = GetSystemCall,
            .xNextSystemCall = NextSystemCall,
        };
    }();
    // The zero keeps the system's layer the default, so a database opened without naming this one
    // is not affected. The result is kept: after a refusal, each later call throws as well.
    static const int registered = sqlite3_vfs_register(&vfs, 0);
    if (registered != SQLITE_OK) throw std::runtime_error("SQLite refuses the game's file layer.");
    return &vfs;
}

}  // namespace

// Throws std::runtime_error when the layer cannot be registered. Later calls only give the name
// again.
const char* Name() {
    return Registered()->zName;
}

// For descriptor 7 and leaf "preferences.db" this gives "/proc/self/fd/7/preferences.db". The
// descriptor has to be that of an open folder, which is not checked here.
std::string ThroughDescriptor(int descriptor, std::string_view leaf) {
    return fmt::format("{}{}/{}", kDescriptorFolders, descriptor, leaf);
}

// Starts both counts afresh, so Injected has to be read before the next plan is set. An empty
// value ends the faults.
void Inject(std::optional<Fault> fault) {
    Faults& faults = TheFaults();
    const std::scoped_lock lock(faults.mutex);
    faults.planned = fault;
    faults.seen = 0;
    faults.injected = 0;
}

// Counts calls told to fail since the last Inject, including an open that was only turned
// read-only.
int Injected() {
    Faults& faults = TheFaults();
    const std::scoped_lock lock(faults.mutex);
    return faults.injected;
}

// Reads a kind, then optionally ":step", "@passing" and "xfailing", in that order.
// "full:write@2x3" lets two writes pass and fails the next three with a full disk. What is left
// out keeps the default in Fault.
std::optional<Fault> ParseFault(std::string_view text) {
    Fault fault;
    // Cuts a mark and its number off the end of the text. A missing mark is fine and leaves the
    // number alone; no digits, other characters behind them, an overflow or a negative number
    // refuse the whole text.
    const auto take = [&](char mark, int& number) {
        const size_t at = text.rfind(mark);
        if (at == std::string_view::npos) return true;
        const std::string_view digits = text.substr(at + 1);
        text = text.substr(0, at);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return error == std::errc() && end == digits.data() + digits.size() && number >= 0;
    };
    // The order matters: with "@2x3" at the end, taking '@' first would try to read "2x3" as a
    // number and refuse it.
    if (!take('x', fault.failing) || !take('@', fault.passing)) return std::nullopt;
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view step = text.substr(colon + 1);
        text = text.substr(0, colon);
        if (step == "open") {
            fault.step = FaultStep::Open;
        } else if (step == "read") {
            fault.step = FaultStep::Read;
        } else if (step != "write") {
            return std::nullopt;
        }
    }
    if (text == "full") {
        fault.kind = FaultKind::DiskFull;
    } else if (text == "readonly") {
        fault.kind = FaultKind::ReadOnly;
    } else if (text == "io") {
        fault.kind = FaultKind::InputOutput;
    } else if (text == "refused") {
        fault.kind = FaultKind::Refused;
    } else if (text == "damaged") {
        fault.kind = FaultKind::Damaged;
    } else {
        return std::nullopt;
    }
    return fault;
}

}  // namespace Platform::SqliteVfs
