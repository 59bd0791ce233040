/*
 * Applies commits to a map in memory and notes the strongest durability that each was settled for.
 */
#include "engine/storage/preference_store.h"

#include <algorithm>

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
    settled.push_back(Durability::Kill);
}

void MemoryPreferenceStore::Settle(Durability durability) {
    // The enumerators run from weakest to strongest, so a weaker settle never lowers an earlier
    // one.
    if (!settled.empty()) settled.back() = std::max(settled.back(), durability);
}

}  // namespace Engine
