#include "engine/storage/preference_store.h"

namespace Engine {

void MemoryPreferenceStore::Commit(const PreferenceChanges& changes) {
    if (failCommits) throw StoreError(StoreFault::DiskFull, "the disk is full");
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
