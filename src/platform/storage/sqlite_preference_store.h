// Keeps the preferences in "preferences.db" in the data folder. A commit is one transaction, so a kill cannot tear it.
#pragma once

#include <filesystem>

#include "engine/storage/preference_store.h"
#include "platform/storage/folder_lock.h"

namespace Platform {

class SqlitePreferenceStore final : public Engine::PreferenceStore {
public:
    // Locks the folder for as long as it lives; see FolderLock for what that throws.
    explicit SqlitePreferenceStore(const std::filesystem::path& folder);

    // A file that cannot be read is moved aside, and the store starts empty. Throws when it can do neither.
    Engine::PreferenceValues Load() override;
    void Commit(const Engine::PreferenceChanges& changes) override;

private:
    FolderLock _lock;
    std::filesystem::path _file;
};

}  // namespace Platform
