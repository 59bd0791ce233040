// Keeps the preferences in "preferences.db" in the data folder. A commit is one transaction, so a kill cannot tear it.
// It is appended to the database's write-ahead log, so it does not wait for the disk.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/preference_store.h"
#include "platform/storage/folder_lock.h"

using sqlite3 = struct sqlite3;

namespace Platform {

class SqlitePreferenceStore final : public Engine::PreferenceStore {
public:
    // Locks the folder for as long as it lives; see FolderLock for what that throws.
    explicit SqlitePreferenceStore(const std::filesystem::path& folder);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // A file that cannot be read is moved aside, and the store starts empty. Throws when it can do neither.
    Engine::PreferenceValues Load() override;
    void Commit(const Engine::PreferenceChanges& changes) override;
    std::vector<std::string> KeptAside() const override;

    // Closing it rolls back a transaction that was not committed.
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

private:
    Engine::PreferenceValues Read();

    FolderLock _lock;
    std::filesystem::path _file;
    // Kept open from the first commit on.
    Database _database{nullptr, nullptr};
    // Made on a thread of its own after a load.
    std::future<Database> _opening;
    std::vector<std::string> _keptAside;
};

}  // namespace Platform
