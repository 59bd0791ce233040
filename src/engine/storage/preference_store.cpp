#include "engine/storage/preference_store.h"

#include <stdexcept>

namespace Engine {

void MemoryPreferenceStore::Commit(const PreferenceChanges& changes) {
    if (failCommits) throw StorageError(StorageFault::DiskFull, "database or disk is full");
    for (const auto& [key, value] : changes) {
        if (value) {
            values.insert_or_assign(key, *value);
        } else {
            values.erase(key);
        }
    }
    ++commitCount;
}

}  // namespace Engine
