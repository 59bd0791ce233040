#include "platform/storage/sqlite_preference_store.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/storage/power_cut.h"
#include "platform/storage/sqlite_vfs.h"
#include "platform/storage/write_ahead_log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Engine::StoreFault;

constexpr std::string_view kFile = "preferences.db";
// Where what is read of a damaged file is written, before it takes the file's place.
constexpr std::string_view kMending = "preferences.db.mending";
// The logs that belong to a file and go with it; the shared-memory index is only rebuilt from them.
constexpr std::string_view kLogs[] = {"-wal", "-journal"};
constexpr std::string_view kLog = "preferences.db-wal";
constexpr std::string_view kIndex = "-shm";

// How long to wait for another program, such as a database browser, to let go of the file.
constexpr int kBusyMilliseconds = 250;
// A log that looks damaged at the start is read again once another program that writes it lets go, which is worth
// waiting for a little longer.
constexpr int kDamageCheckBusyMilliseconds = 2000;
// Longer paths than this go through the folder's descriptor: SQLite opens none beyond 512 bytes, and adds "-journal".
constexpr size_t kLongestPath = 500;

// What went wrong: SQLite's result, or 0 for a call of the system, and the system's error number, when it gave one.
struct Failure {
    int code = 0;
    int systemError = 0;
};

struct Cause {
    StoreFault fault;
    std::string reason;
    std::string_view remedy;
};

constexpr std::string_view kChooseAnother = "Choose another with --data.";

StoreFault FaultOf(const Failure& failure) {
    switch (failure.systemError) {
        case ENOSPC:
        case EDQUOT: return StoreFault::DiskFull;
        case EROFS: return StoreFault::ReadOnly;
        case EACCES:
        case EPERM: return StoreFault::Refused;
        case EIO: return StoreFault::InputOutput;
        case ENAMETOOLONG: return StoreFault::PathTooLong;
        default: break;
    }
    switch (failure.code & 0xff) {
        case SQLITE_FULL: return StoreFault::DiskFull;
        case SQLITE_READONLY: return StoreFault::ReadOnly;
        case SQLITE_PERM:
        case SQLITE_AUTH: return StoreFault::Refused;
        case SQLITE_IOERR: return StoreFault::InputOutput;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreFault::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return StoreFault::Damaged;
        default: return StoreFault::Other;
    }
}

Cause Classify(const Failure& failure) {
    const StoreFault fault = FaultOf(failure);
    switch (fault) {
        case StoreFault::DiskFull: return {fault, "the disk is full", "Free some space on it, then start again."};
        case StoreFault::ReadOnly:
            return {fault, "the saved game is read-only",
                    "Make the folder and its files writable, or choose another with --data."};
        case StoreFault::Refused:
            return {fault, "permission to use the saved game is refused",
                    "Give your user access to the folder and its files, or choose another with --data."};
        case StoreFault::InputOutput:
            return {fault, "the disk reports an error", "Check the disk, or choose another folder with --data."};
        case StoreFault::PathTooLong: return {fault, "its path is too long", "Choose a shorter one with --data."};
        case StoreFault::Busy: return {fault, "another program is using the saved game", "Close it and try again."};
        case StoreFault::Damaged: return {fault, "the saved game is damaged", kChooseAnother};
        case StoreFault::Other: break;
    }
    return {fault, failure.code != 0 ? sqlite3_errstr(failure.code) : std::strerror(failure.systemError),
            kChooseAnother};
}

// SQLite does not always say why it cannot open the file or its log, which it may have to make: a folder that cannot
// be written is one cause.
Failure InFolder(Failure failure, int folder) {
    if ((failure.code & 0xff) == SQLITE_CANTOPEN && (failure.systemError == 0 || failure.systemError == ENOENT) &&
        faccessat(folder, ".", W_OK, AT_EACCESS) != 0) {
        failure.systemError = errno == EACCES ? EROFS : errno;
    }
    return failure;
}

// SQLite says no more than that it cannot open the file when the file, its log or the log's index is there as
// something else, such as a folder put in its place: that is named, for the player to move it away.
Cause Explain(const Failure& failure, int folder) {
    const Failure found = InFolder(failure, folder);
    if ((found.code & 0xff) != SQLITE_CANTOPEN) return Classify(found);
    for (const std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string name = fmt::format("{}{}", kFile, suffix);
        struct stat facts{};
        if (fstatat(folder, name.c_str(), &facts, 0) == 0 && !S_ISREG(facts.st_mode)) {
            return {StoreFault::Other,
                    fmt::format("{} is {}, not a file", name, S_ISDIR(facts.st_mode) ? "a folder" : "something else"),
                    "Move it out of the folder, then start again."};
        }
    }
    return Classify(found);
}

bool Damaged(const Failure& failure) {
    return FaultOf(failure) == StoreFault::Damaged;
}

int Check(int code, sqlite3* database) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    // The system's error number is the last call's only when the file layer failed.
    const bool fromSystem = (code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_CANTOPEN;
    throw Failure{code, fromSystem && database != nullptr ? sqlite3_system_errno(database) : 0};
}

// Calls of the system give 0 or more when they work.
void CheckCall(int result) {
    if (result < 0) throw Failure{0, errno};
}

// Removes a file of the folder that may not be there.
void RemoveIn(int folder, const std::string& name) {
    if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) throw Failure{0, errno};
}

using Database = SqlitePreferenceStore::Database;
using FileId = SqlitePreferenceStore::FileId;
using Connection = SqlitePreferenceStore::Connection;

Database Open(const std::string& name) {
    sqlite3* handle = nullptr;
    const int code =
        sqlite3_open_v2(name.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SqliteVfs::Name());
    Database database(handle, &sqlite3_close_v2);
    Check(code, handle);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    return database;
}

// A file name as a URI, so that options can go with it: everything but a plain character is escaped.
std::string Uri(std::string_view name, std::string_view options) {
    std::string uri = "file:";
    for (const char character : name) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || std::string_view("/._-~").find(character) != std::string_view::npos) {
            uri += character;
        } else {
            uri += fmt::format("%{:02X}", byte);
        }
    }
    return fmt::format("{}?{}", uri, options);
}

// The file alone, for reading, as it is on the disk: for a folder in which SQLite may not make the files it reads a
// database in write-ahead mode with, when there is no log whose commits this would miss.
Database OpenAsItIs(const std::string& name) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(Uri(name, "immutable=1").c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                     SqliteVfs::Name());
    Database database(handle, &sqlite3_close_v2);
    Check(code, handle);
    return database;
}

class Statement {
public:
    Statement(const Database& database, const std::string& sql) : _database(database.get()) {
        Check(sqlite3_prepare_v2(_database, sql.c_str(), -1, &_handle, nullptr), _database);
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() { return Check(sqlite3_step(_handle), _database) == SQLITE_ROW; }

    template <class... Values>
    void Run(const Values&... values) {
        [[maybe_unused]] int index = 0;
        (Check(Bind(++index, values), _database), ...);
        NextRow();
        sqlite3_reset(_handle);
    }

    int64_t Integer(int column) const { return sqlite3_column_int64(_handle, column); }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_handle, column)) : std::string();
    }

    Engine::PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_INTEGER: return Engine::SaturateCast(sqlite3_column_int64(_handle, column));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_handle, column));
            // SQLite stores NaN as null.
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
            default: return Text(column);
        }
    }

private:
    int Bind(int index, int32_t value) { return sqlite3_bind_int(_handle, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(_handle, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text64(_handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* _database;
    sqlite3_stmt* _handle = nullptr;
};

bool HasTable(const Database& database) {
    // A first commit that was cut short leaves a database with no table.
    return Statement(database, "SELECT 1 FROM sqlite_master WHERE name = 'preferences'").NextRow();
}

// The rows in the order they were written, past the key index, so that of a key that a damaged index let in twice
// the newest wins.
Engine::PreferenceValues ReadAll(const Database& database) {
    if (!HasTable(database)) return {};
    Engine::PreferenceValues values;
    for (Statement rows(database, "SELECT key, value FROM preferences NOT INDEXED ORDER BY rowid"); rows.NextRow();) {
        values.insert_or_assign(rows.Text(0), rows.Value(1));
    }
    return values;
}

// What SQLite's check finds wrong first, or nothing for a whole file.
std::optional<std::string> Problem(const Database& database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    check.NextRow();
    std::string found = check.Text(0);
    if (found == "ok") return std::nullopt;
    std::ranges::replace(found, '\n', ' ');
    return found;
}

// Every row that can still be read, from the front until a damaged page and from the back until one.
Engine::PreferenceValues ReadWhatCan(const Database& database) {
    std::map<int64_t, std::pair<std::string, Engine::PreferenceValue>> found;
    // A file cut short is read as far as it goes, rather than refused for its size.
    Statement(database, "PRAGMA writable_schema = ON").Run();
    for (const char* order : {"ASC", "DESC"}) {
        try {
            Statement rows(
                database,
                fmt::format("SELECT rowid, key, value FROM preferences NOT INDEXED ORDER BY rowid {}", order));
            while (rows.NextRow() && found.try_emplace(rows.Integer(0), rows.Text(1), rows.Value(2)).second) {
            }
        } catch (const Failure& failure) {
            // A file with no table, or one whose table cannot be found, has nothing more to give.
            if (!Damaged(failure) && (failure.code & 0xff) != SQLITE_ERROR) throw;
        }
    }
    Engine::PreferenceValues values;
    for (auto& [row, entry] : found) {
        values.insert_or_assign(std::move(entry.first), std::move(entry.second));
    }
    return values;
}

// One transaction. With EMPTIED, the table is emptied first, which drops its key index whole without looking into it.
void Apply(const Database& database, const Engine::PreferenceChanges& changes, bool emptied = false) {
    Statement(database, "BEGIN IMMEDIATE").Run();
    try {
        Statement(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)").Run();
        if (emptied) Statement(database, "DELETE FROM preferences").Run();
        Statement store(database, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
        Statement remove(database, "DELETE FROM preferences WHERE key = ?");
        for (const auto& [key, value] : changes) {
            if (value) {
                std::visit([&](const auto& typed) { store.Run(key, typed); }, *value);
            } else {
                remove.Run(key);
            }
        }
        Statement(database, "COMMIT").Run();
    } catch (const Failure&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

Engine::PreferenceChanges AllOf(const Engine::PreferenceValues& values) {
    Engine::PreferenceChanges changes;
    for (const auto& [key, value] : values) {
        changes.emplace(key, value);
    }
    return changes;
}

std::optional<FileId> IdentifyIn(int folder, std::string_view leaf) {
    struct stat facts{};
    if (fstatat(folder, std::string(leaf).c_str(), &facts, 0) != 0) return std::nullopt;
    return FileId{facts.st_dev, facts.st_ino};
}

// A log's first write waits for the disk as well, so that its header is there before its frames. Writing the version
// number that the file already has makes that write now, rather than in the next commit; the frames of the log's last
// use then have another salt, and no start mistakes them for damaged commits.
void StartLog(const Database& database) {
    Statement version(database, "PRAGMA user_version");
    version.NextRow();
    Statement(database, fmt::format("PRAGMA user_version = {}", std::get<int32_t>(version.Value(0)))).Run();
}

// Copies the log's commits into the file, syncing the log before and the file after, and starts the log anew, unless
// another program still reads some of them: then SQLITE_BUSY, with what could be copied copied. It waits for no other
// program, which would hold the game up. The log keeps its size, which costs less to write again than a log cut short.
int Fold(const Database& database) {
    int logged = 0;
    int copied = 0;
    int code = sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    if (code == SQLITE_OK && copied < logged) code = SQLITE_BUSY;
    if (code == SQLITE_OK) {
        try {
            StartLog(database);
        } catch (const Failure& failure) {
            code = failure.code;
        }
    }
    return code;
}

Database OpenForCommits(const std::string& name) {
    Database database = Open(name);
    // A commit then only appends to the log beside the file, which the next start reads too, rather than waiting for
    // the disk several times over: still one transaction that a kill cannot tear. The log is folded into the file
    // after each save that holds progress, and when the store closes.
    Statement(database, "PRAGMA journal_mode = WAL").NextRow();
    Statement(database, "PRAGMA synchronous = NORMAL").Run();
    // What an earlier run left in the log, such as one that was killed, is on the disk for good before this one
    // confirms anything that it loaded, and the log starts anew on this thread. Short of that, the next settle folds
    // it in.
    if (Fold(database) != SQLITE_OK) StartLog(database);
    return database;
}

// Opens the file for commits when it is still the one loaded.
Connection Reopen(int folder, const std::string& name, std::optional<FileId> loaded) {
    if (IdentifyIn(folder, kFile) != loaded) return {};
    Connection connection{OpenForCommits(name)};
    connection.file = IdentifyIn(folder, kFile);
    connection.log = IdentifyIn(folder, kLog);
    return connection;
}

bool Same(const Engine::PreferenceValue& first, const Engine::PreferenceValue& second) {
    // SQLite keeps NaN as null, which reads back as NaN.
    const auto* number = std::get_if<float>(&first);
    const auto* other = std::get_if<float>(&second);
    if (number && other && std::isnan(*number)) return std::isnan(*other);
    return first == second;
}

// Whether the file and its log, read afresh as the next start reads them, give VALUES. A connection sees no bytes
// that another program changes or cuts off the file, since its commits touch only the pages of what changed; left so,
// a quit or a later fold carries the damage on, and the next start loses values that the game held all along.
bool Holds(const std::string& name, const Engine::PreferenceValues& values) {
    try {
        sqlite3* handle = nullptr;
        const int code = sqlite3_open_v2(name.c_str(), &handle, SQLITE_OPEN_READONLY, SqliteVfs::Name());
        const Database database(handle, &sqlite3_close_v2);
        Check(code, handle);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return std::ranges::equal(ReadAll(database), values, [](const auto& read, const auto& saved) {
            return read.first == saved.first && Same(read.second, saved.second);
        });
    } catch (const Failure& failure) {
        // A program that holds the file, or a disk that fails, says nothing of what the file holds.
        return !Damaged(failure);
    }
}

// Copies a file of the folder to a name that is free, synced, so that the copy is there whoever writes the original.
void CopyIn(int folder, const std::string& from, const std::string& to) {
    const int source = openat(folder, from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) throw Failure{0, errno};
    struct stat facts{};
    fstat(source, &facts);
    const int target = openat(folder, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, facts.st_mode & 0777);
    if (target < 0) {
        const int error = errno;
        close(source);
        throw Failure{0, error};
    }
    char buffer[65536];
    int error = 0;
    for (ssize_t read = 0; (read = ::read(source, buffer, sizeof buffer)) != 0;) {
        if (read < 0 || write(target, buffer, static_cast<size_t>(read)) != read) {
            error = errno != 0 ? errno : EIO;
            break;
        }
    }
    if (error == 0 && fsync(target) != 0) error = errno;
    close(source);
    close(target);
    if (error != 0) {
        unlinkat(folder, to.c_str(), 0);
        throw Failure{0, error};
    }
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder) : _lock(folder), _folder(fs::absolute(folder)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // At the quit the file is read once more, and given every value again where it falls short.
    try {
        Recheck();
        if (!_connection.database || _whole || _saved.empty() || !_differs) return;
        Commit({});
        Settle(Engine::Durability::Confirmed);
    } catch (const std::exception& error) {
        Engine::Log::Error("The preferences could not be written again at the close ({}).", error.what());
    }
}

std::string SqlitePreferenceStore::SqliteName(std::string_view leaf) const {
    const fs::path path = _folder / leaf;
    if (path.native().size() <= kLongestPath) return path.string();
    return SqliteVfs::ThroughDescriptor(_lock.Descriptor(), leaf);
}

std::optional<FileId> SqlitePreferenceStore::Identify(std::string_view leaf) const {
    return IdentifyIn(_lock.Descriptor(), leaf);
}

Engine::PreferenceValues SqlitePreferenceStore::Load() {
    // What it reads starts afresh, as at a restart.
    _folding = {};
    _opening = {};
    _connection = {};
    _cannotSave.reset();
    _saved = Read();
    _savedIn = Identify(kFile);
    _whole = false;
    _differs = false;
    // Opening for commits waits for the disk, so the first commit's connection is made meanwhile.
    _opening = std::async(std::launch::async, Reopen, _lock.Descriptor(), SqliteName(kFile), _savedIn);
    return _saved;
}

Engine::PreferenceValues SqlitePreferenceStore::Read() {
    try {
        const int folder = _lock.Descriptor();
        struct stat facts{};
        if (fstatat(folder, kFile.data(), &facts, 0) != 0) {
            if (errno == ENOENT) return {};
            throw Failure{0, errno};
        }
        // SQLite gives the log's index the file's permissions. One made while the file was read-only would keep every
        // later connection from writing once the file is writable again; it is rebuilt from the log.
        const std::string index = fmt::format("{}{}", kFile, kIndex);
        if (faccessat(folder, index.c_str(), W_OK, 0) != 0 && errno == EACCES &&
            faccessat(folder, kFile.data(), W_OK, 0) == 0) {
            RemoveIn(folder, index);
        }
        KeepDamagedLogAside();
        Database database = Open(SqliteName(kFile));
        std::optional<std::string> problem;
        try {
            problem = Problem(database);
        } catch (const Failure& failure) {
            // A folder that cannot be written, or a full disk, with a file that can be read: the game plays on, and
            // each save says why it fails.
            struct stat log{};
            const Cause cause = Explain(failure, folder);
            const bool unwritable = failure.code == SQLITE_READONLY_DIRECTORY || cause.fault == StoreFault::ReadOnly ||
                                    cause.fault == StoreFault::DiskFull;
            if (!unwritable || (fstatat(folder, kLog.data(), &log, 0) == 0 && log.st_size > 0)) throw;
            Engine::Log::Warning("The preferences are read as they are, since {}.", cause.reason);
            _cannotSave.emplace(cause.fault, cause.reason);
            database = OpenAsItIs(SqliteName(kFile));
            problem = Problem(database);
        }
        if (!problem) return ReadAll(database);
        Engine::Log::Warning("The preferences are damaged ({}); mending them.", *problem);
        try {
            // The key index is rebuilt, with the newest row of each key.
            Apply(database, AllOf(ReadAll(database)), true);
            problem = Problem(database);
        } catch (const Failure& failure) {
            if (Damaged(failure)) throw;
            // Read past the index; the next start mends it.
            Engine::Log::Warning("The preferences could not be mended ({}).", Classify(failure).reason);
            return ReadAll(database);
        }
        if (!problem) return ReadAll(database);
        Engine::Log::Warning("The preferences are still damaged ({}).", *problem);
    } catch (Failure failure) {
        if (!Damaged(failure)) {
            const Cause cause = Explain(failure, _lock.Descriptor());
            throw std::runtime_error(
                FolderLine(_folder, "the saved game cannot be read: " + cause.reason, cause.remedy));
        }
    }
    return Salvage();
}

// What can be read goes into a new file, which then takes the damaged one's place; the damaged one is kept aside.
Engine::PreferenceValues SqlitePreferenceStore::Salvage() {
    try {
        Engine::PreferenceValues values;
        try {
            values = ReadWhatCan(Open(SqliteName(kFile)));
        } catch (const Failure& failure) {
            // A file that is no database at all gives nothing.
            if (!Damaged(failure)) throw;
        }
        const int folder = _lock.Descriptor();
        // What a kill left of an earlier attempt.
        for (const std::string_view log : {std::string_view(), kLogs[0], kLogs[1]}) {
            RemoveIn(folder, fmt::format("{}{}", kMending, log));
        }
        Apply(Open(SqliteName(kMending)), AllOf(values));
        const std::string aside = PutAside(kFile, "unreadable", true);
        const auto rename = [folder] { return renameat(folder, kMending.data(), folder, kFile.data()); };
        CheckCall(Engine::PowerCut::Following()
                      ? Engine::PowerCut::Rename(SqliteName(kMending), SqliteName(kFile), rename)
                      : rename());
        // Until the folder is synced, a power cut can bring the damaged file back under the name, for the mended
        // file's log to be read into. The mended file is in place all the same: a sync that fails only leaves a cut
        // to have the next start mend again.
        const auto sync = [folder] { return fsync(folder); };
        if ((Engine::PowerCut::Following() ? Engine::PowerCut::SyncFolder(folder, sync) : sync()) != 0) {
            Engine::Log::Warning("The preferences' folder could not be synced after the mend ({}).",
                                 std::strerror(errno));
        }
        _keptAside.push_back(aside);
        Engine::Log::Error(
            "The preferences were damaged: {} of their values could be read and were kept. The "
            "damaged file was moved to {}.",
            values.size(), (_folder / aside).string());
        return values;
    } catch (const Failure& failure) {
        const Cause cause = Classify(failure);
        throw std::runtime_error(
            FolderLine(_folder, "the saved game is damaged and cannot be mended: " + cause.reason, cause.remedy));
    }
}

std::string SqlitePreferenceStore::FreeName(std::string_view leaf, std::string_view kind) const {
    const int folder = _lock.Descriptor();
    const auto taken = [folder](const std::string& name) {
        return faccessat(folder, name.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
    };
    for (int number = 1;; ++number) {
        std::string name = number == 1 ? fmt::format("{}.{}", leaf, kind) : fmt::format("{}.{}-{}", leaf, kind, number);
        if (!taken(name) && !taken(name + std::string(kLogs[0])) && !taken(name + std::string(kLogs[1]))) return name;
    }
}

void SqlitePreferenceStore::KeepDamagedLogAside() {
    const int folder = _lock.Descriptor();
    const int log = openat(folder, kLog.data(), O_RDONLY | O_CLOEXEC);
    if (log < 0) return;
    const int record = openat(folder, WriteAheadLog::RecordOf(kLog).c_str(), O_RDONLY | O_CLOEXEC);
    bool damaged = WriteAheadLog::DropsSyncedCommits(log, record);
    // Another program may be writing the log meanwhile, and a frame read half written looks damaged with whole commits
    // after it: the log is read again while no program can write it, and copied while that holds.
    Database writing(nullptr, nullptr);
    if (damaged) {
        try {
            writing = Open(SqliteName(kFile));
            // Closing it leaves the log as it is, whatever the copy comes to.
            sqlite3_db_config(writing.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_busy_timeout(writing.get(), kDamageCheckBusyMilliseconds);
            Statement(writing, "BEGIN IMMEDIATE").Run();
            damaged = WriteAheadLog::DropsSyncedCommits(log, record);
        } catch (const Failure&) {
            // A folder that cannot be written, or a program that does not let go: the log is taken as it was read.
        }
    }
    close(log);
    if (record >= 0) close(record);
    if (!damaged) return;
    // SQLite goes on from the file and what it can read of the log, and the next commits overwrite the log: a copy of
    // both keeps what it drops.
    const std::string target = FreeName(kFile, "unreadable");
    try {
        CopyIn(folder, std::string(kFile), target);
        CopyIn(folder, std::string(kLog), target + std::string(kLogs[0]));
    } catch (const Failure& failure) {
        // The game's next commits would write over what SQLite drops, so it does not go on without the copy, as it
        // does not without a damaged file kept aside.
        unlinkat(folder, target.c_str(), 0);
        const Cause cause = Classify(failure);
        throw std::runtime_error(FolderLine(
            _folder, "the saved game's log is damaged and cannot be kept aside: " + cause.reason, cause.remedy));
    }
    _keptAside.push_back(target);
    Engine::Log::Error(
        "The preferences' log was damaged: the saves written after the damage could not be read. The file and its log "
        "were copied to {}.",
        (_folder / target).string());
}

std::string SqlitePreferenceStore::PutAside(std::string_view leaf, std::string_view kind, bool keep) {
    const int folder = _lock.Descriptor();
    std::string target;
    for (;;) {
        target = FreeName(leaf, kind);
        // A link never replaces a file that is there.
        if (linkat(folder, std::string(leaf).c_str(), folder, target.c_str(), 0) == 0) break;
        if (errno == EEXIST) continue;
        // A file system without links: a rename, which only this process makes in the locked folder.
        if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP) throw Failure{0, errno};
        CheckCall(renameat(folder, std::string(leaf).c_str(), folder, target.c_str()));
        keep = true;
        break;
    }
    for (const std::string_view log : kLogs) {
        const std::string from = fmt::format("{}{}", leaf, log);
        if (renameat(folder, from.c_str(), folder, (target + std::string(log)).c_str()) != 0 && errno != ENOENT) {
            throw Failure{0, errno};
        }
    }
    RemoveIn(folder, fmt::format("{}{}", leaf, kIndex));
    if (!keep) CheckCall(unlinkat(folder, std::string(leaf).c_str(), 0));
    return target;
}

void SqlitePreferenceStore::Connect() {
    if (_opening.valid()) _connection = _opening.get();
    TakeBack();
    // The whole folder deleted or moved under the game: it is made again where the next start looks, and every value
    // goes into it. A file that a folder put there holds is kept aside below, as a file put in the place of the save.
    if (_lock.Gone()) {
        Engine::Log::Warning(
            "The data folder {} was deleted or moved while the game ran; every value goes into it anew.",
            _folder.string());
        _connection = {};
        try {
            _lock.Renew();
        } catch (const std::runtime_error&) {
            throw Engine::StoreError(StoreFault::Refused, "its folder was deleted and cannot be made again");
        }
        _whole = true;
    }
    // A file deleted or replaced under the game. Its number may already be another file's, so a file once found
    // moved is known to be new by that alone.
    const bool moved = _connection.database && Identify(kFile) != _connection.file;
    if (moved) {
        Engine::Log::Warning(
            "The preferences file was deleted or replaced while the game ran; every value goes into "
            "a new one.");
        const std::optional<FileId> log = _connection.log;
        _connection = {};
        // SQLite leaves the log of a moved file, which would be read into the next file of that name.
        if (log && Identify(kLog) == log) {
            RemoveIn(_lock.Descriptor(), std::string(kLog));
            RemoveIn(_lock.Descriptor(), fmt::format("{}{}", kFile, kIndex));
        }
    } else if (_connection.database && _connection.log && Identify(kLog) != _connection.log) {
        // The log deleted under the game: the commits since it was last folded into the file would go where no start
        // reads them. Closing the connection folds them in from the open log; every value goes in again all the same.
        Engine::Log::Warning(
            "The preferences' log was deleted while the game ran; every value goes into the file again.");
        _connection = {};
        _whole = true;
    }
    if (_connection.database) return;
    const auto present = Identify(kFile);
    // A file put in the place of the one last written is kept, but not written into.
    if (present && (moved || (_savedIn && present != _savedIn))) {
        Engine::Log::Warning("Another file took the preferences' place while the game ran; it was moved to {}.",
                             (_folder / PutAside(kFile, "replaced", false)).string());
        _whole = true;
    }
    if (!present || present != _savedIn) _whole = true;
    _connection.database = OpenForCommits(SqliteName(kFile));
    _connection.file = Identify(kFile);
    _connection.log = Identify(kLog);
}

void SqlitePreferenceStore::Write(const Engine::PreferenceChanges& changes) {
    Connect();
    if (!_whole && !_differs) {
        Apply(_connection.database, changes);
    } else {
        Engine::PreferenceChanges whole = AllOf(_saved);
        for (const auto& [key, value] : changes) {
            whole.insert_or_assign(key, value);
        }
        Apply(_connection.database, whole);
    }
    for (const auto& [key, value] : changes) {
        if (value) {
            _saved.insert_or_assign(key, *value);
        } else if (const auto found = _saved.find(key); found != _saved.end()) {
            _saved.erase(found);
        }
    }
    _savedIn = _connection.file;
    _whole = false;
    _differs = false;
    _unsettled = true;
}

// A failure closes the connection, so that it leaves no state behind for the next attempt.
void SqlitePreferenceStore::Commit(const Engine::PreferenceChanges& changes) {
    for (bool retried = false;; retried = true) {
        try {
            Write(changes);
            _cannotSave.reset();
            return;
        } catch (const Failure& failure) {
            _connection = {};
            Cause cause = Explain(failure, _lock.Descriptor());
            if (cause.fault == StoreFault::Damaged && !retried) {
                // Damaged under the game: kept aside, and every value goes into a new file.
                try {
                    const std::string aside = PutAside(kFile, "unreadable", false);
                    _keptAside.push_back(aside);
                    _savedIn.reset();
                    Engine::Log::Error("The preferences were damaged while the game ran; the file was moved to {}.",
                                       (_folder / aside).string());
                    continue;
                } catch (const Failure& setAside) {
                    cause = Classify(setAside);
                }
            }
            throw Engine::StoreError(cause.fault, cause.reason);
        }
    }
}

void SqlitePreferenceStore::Settle(Engine::Durability durability) {
    if (durability == Engine::Durability::Kill) return;
    TakeBack();
    if (!_unsettled || !_connection.database) return;
    if (durability == Engine::Durability::PowerCut) {
        // Folding waits for the disk several times over, so it goes on on a thread of its own, which has the
        // connection until the next call that needs it.
        // Once folded, the file is read again to see that it holds every value.
        std::optional<Engine::PreferenceValues> saved;
        if (!_whole && !_differs) saved = _saved;
        _folding = std::async(std::launch::async, [database = std::move(_connection.database), name = SqliteName(kFile),
                                                   saved = std::move(saved)]() mutable {
            const int code = Fold(database);
            const int systemError = code == SQLITE_OK ? 0 : sqlite3_system_errno(database.get());
            const bool differs = code == SQLITE_OK && saved && !Holds(name, *saved);
            return Folded{std::move(database), code, systemError, differs};
        });
        return;
    }
    const Database& database = _connection.database;
    const int folded = Fold(database);
    if (Note(folded, sqlite3_system_errno(database.get()))) return;
    // The log holds what the file lacks: synced where it is, it outlasts a power cut all the same.
    sqlite3_file* log = nullptr;
    int synced = sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (synced == SQLITE_OK) {
        synced = log != nullptr && log->pMethods != nullptr ? log->pMethods->xSync(log, SQLITE_SYNC_NORMAL)
                                                            : SQLITE_IOERR_FSYNC;
    }
    if (synced != SQLITE_OK) {
        const Cause unsynced = Classify(Failure{synced, errno});
        throw Engine::StoreError(unsynced.fault, unsynced.reason);
    }
}

void SqlitePreferenceStore::TakeBack() {
    if (!_folding.valid()) return;
    Folded folded = _folding.get();
    _connection.database = std::move(folded.database);
    Note(folded.code, folded.systemError);
    if (folded.differs) Differs();
}

void SqlitePreferenceStore::Differs() {
    if (std::exchange(_differs, true)) return;
    Engine::Log::Warning(
        "The preferences file no longer holds what was saved (it was changed or cut short under the game); every "
        "value goes into it again.");
}

bool SqlitePreferenceStore::Note(int folded, int systemError) {
    if (folded == SQLITE_OK) {
        _unsettled = false;
        if (!std::exchange(_settleShort, {}).empty()) Engine::Log::Info("The preferences' log is folded in again.");
        return true;
    }
    const Cause cause = Classify(Failure{folded, systemError});
    if (_settleShort != cause.reason) {
        _settleShort = cause.reason;
        Engine::Log::Warning("The preferences' log could not be folded into the file ({}); the next save tries again.",
                             cause.reason);
    }
    return false;
}

bool SqlitePreferenceStore::Lost() const {
    // Once the file has been found deleted or replaced, a new file (whose number may be the deleted one's) lacks what
    // was saved until a write goes through.
    if (_saved.empty()) return false;
    if (_whole || _differs || Identify(kFile) != _savedIn) return true;
    const bool connected = _connection.database || _folding.valid();
    return connected && _connection.log && _connection.file == _savedIn && Identify(kLog) != _connection.log;
}

void SqlitePreferenceStore::Recheck() {
    TakeBack();
    if (!_connection.database || _whole || _differs || _saved.empty()) return;
    if (!Holds(SqliteName(kFile), _saved)) Differs();
}

std::vector<std::string> SqlitePreferenceStore::KeptAside() const {
    return _keptAside;
}

}  // namespace Platform
