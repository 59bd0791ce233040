#include "platform/storage/sqlite_preference_store.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// How long to wait for another program, such as a database browser, to let go of the file.
constexpr int kBusyMilliseconds = 250;

struct SqliteError : std::runtime_error {
    explicit SqliteError(int resultCode) : runtime_error(sqlite3_errstr(resultCode)), code(resultCode) {}

    int code;
};

Engine::StoreError Classify(const SqliteError& error) {
    switch (error.code & 0xFF) {
        case SQLITE_FULL: return {Engine::StoreFault::DiskFull, "the disk is full"};
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN: return {Engine::StoreFault::ReadOnly, "its folder cannot be written to"};
        case SQLITE_PERM: return {Engine::StoreFault::Refused, "the system refuses to let it write there"};
        case SQLITE_IOERR: return {Engine::StoreFault::InputOutput, "the disk could not be read or written"};
        default: return {Engine::StoreFault::Other, error.what()};
    }
}

int Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqliteError(code);
    return code;
}

using Database = SqlitePreferenceStore::Database;

Database Open(const fs::path& file) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open(file.c_str(), &handle);
    Database database(handle, &sqlite3_close_v2);
    Check(code);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    return database;
}

class Statement {
public:
    Statement(const Database& database, const char* sql) {
        Check(sqlite3_prepare_v2(database.get(), sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() { return Check(sqlite3_step(_handle)) == SQLITE_ROW; }

    template <class... Values>
    void Run(const Values&... values) {
        [[maybe_unused]] int index = 0;
        (Check(Bind(++index, values)), ...);
        NextRow();
        sqlite3_reset(_handle);
    }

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

    sqlite3_stmt* _handle = nullptr;
};

Engine::PreferenceValues ReadAll(const fs::path& file) {
    const Database database = Open(file);
    // A first commit that was cut short leaves a database with no table.
    if (!Statement(database, "SELECT 1 FROM sqlite_master WHERE name = 'preferences'").NextRow()) return {};
    Engine::PreferenceValues values;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.NextRow();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

// Gives the new path, which no earlier file had.
fs::path MoveAside(const fs::path& file) {
    std::string target = file.string() + ".unreadable";
    for (int number = 2; fs::exists(target); ++number) {
        target = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    fs::rename(file, target);
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        if (const fs::path path = file.string() + companion; fs::exists(path)) fs::rename(path, target + companion);
    }
    return target;
}

Database OpenForCommits(const fs::path& file) {
    Database database = Open(file);
    // A commit then only appends to the log beside the file, which the next start reads too, rather than waiting for
    // the disk several times over: still one transaction that a kill cannot tear. The log is folded into the file from
    // time to time and when the store closes.
    Statement(database, "PRAGMA journal_mode = WAL").NextRow();
    Statement(database, "PRAGMA synchronous = NORMAL").Run();
    // The log's first write waits for the disk as well. Writing the version number that the file already has makes
    // that write now, on the opening thread, rather than in the first commit.
    Statement version(database, "PRAGMA user_version");
    version.NextRow();
    Statement(database, fmt::format("PRAGMA user_version = {}", std::get<int32_t>(version.Value(0))).c_str()).Run();
    return database;
}

void Write(const Database& database, const Engine::PreferenceChanges& changes) {
    Statement(database, "BEGIN IMMEDIATE").Run();
    Statement(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)").Run();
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
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder)
    : _lock(folder), _file(fs::absolute(folder) / "preferences.db") {}

Engine::PreferenceValues SqlitePreferenceStore::Load() {
    // What it reads starts afresh, as at a restart.
    _opening = {};
    _database.reset();
    Engine::PreferenceValues values = Read();
    // Opening for commits waits for the disk, so the first commit's connection is made meanwhile.
    _opening = std::async(std::launch::async, OpenForCommits, _file);
    return values;
}

Engine::PreferenceValues SqlitePreferenceStore::Read() {
    if (!fs::exists(_file)) return {};
    try {
        return ReadAll(_file);
    } catch (const SqliteError& error) {
        if (error.code == SQLITE_BUSY) {
            throw std::runtime_error(
                fmt::format("Another program is using {}. Close it and try again.", _file.string()));
        }
        const fs::path aside = MoveAside(_file);
        Engine::Log::Error("The preferences could not be read ({}) and were moved to {}.", error.what(),
                           aside.string());
        _keptAside.push_back(aside.filename().string());
        return {};
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

// A failure closes the connection, so that it leaves no state behind for the next attempt.
void SqlitePreferenceStore::Commit(const Engine::PreferenceChanges& changes) {
    try {
        if (!_database) _database = _opening.valid() ? _opening.get() : OpenForCommits(_file);
        Write(_database, changes);
    } catch (const SqliteError& error) {
        _database.reset();
        throw Classify(error);
    } catch (...) {
        _database.reset();
        throw;
    }
}

std::vector<std::string> SqlitePreferenceStore::KeptAside() const {
    return _keptAside;
}

}  // namespace Platform
