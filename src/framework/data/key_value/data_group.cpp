/*
 * Passes each step of the data tree from a group down to its items and gathers their answers on
 * the way back. Staging moves changed values into the collection, either at once or one leaf a
 * frame, and saving then hands over to that collection. Load must come first, since it stores the
 * id by which the collection is found.
 */
#include "framework/data/key_value/data_group.h"

#include "engine/task/wait.h"

namespace Quendel::Data::KeyValue {

// Only the item leaves the tree; its pair in the collection is not touched here.
void DataGroup::RemoveData(int32_t pId) {
    const auto found = std::ranges::find(m_children, pId, &FunData::Id);
    if (found != m_children.end()) m_children.erase(found);
    m_changed = true;
}

void DataGroup::Load(std::string_view pBaseKey, std::string_view pSaverIdString) {
    // The base call builds m_Key, which the children need as their base: group 2 below "1" becomes
    // "1.2", and its child 5 "1.2.5".
    FunData::Load(pBaseKey, pSaverIdString);
    for (const auto& child : m_children) {
        child->Load(m_Key, pSaverIdString);
    }
}

void DataGroup::PostLoad() {
    for (const auto& child : m_children) {
        child->PostLoad();
    }
}

void DataGroup::ClearIndex() {
    FunData::ClearIndex();
    for (const auto& child : m_children) {
        child->ClearIndex();
    }
}

void DataGroup::OnApplicationPaused(bool pPaused) {
    for (const auto& child : m_children) {
        child->OnApplicationPaused(pPaused);
    }
}

void DataGroup::OnApplicationQuit() {
    for (const auto& child : m_children) {
        child->OnApplicationQuit();
    }
}

void DataGroup::Reload() {
    FunData::Reload();
    for (const auto& child : m_children) {
        child->Reload();
    }
}

void DataGroup::Reset() {
    for (const auto& child : m_children) {
        child->Reset();
    }
}

bool DataGroup::Stage() {
    // Reading the flag also clears it, so an added or removed child is reported once.
    bool staged = std::exchange(m_changed, false);
    for (const auto& child : m_children) {
        // The call stands left of the ||, as the other order would skip the remaining children
        // after the first change.
        staged = child->Stage() || staged;
    }
    return staged;
}

bool DataGroup::Cleanable() const {
    return std::ranges::any_of(m_children, &FunData::Cleanable);
}

void DataGroup::Save(bool /*pForce*/) {
    if (!Stage()) return;
    if (const auto collection = KeyValueCollection()) collection->Save(false);
}

void DataGroup::StageAsync(std::function<void()> pOnCompleted) {
    // The second call's callback is dropped with it.
    if (m_staging) return;
    // The leaves are listed now and held by shared pointers: one removed between frames stays
    // alive until its turn, and one added later is not included.
    StartFlow(StageLeaves(GetDescendant(), std::move(pOnCompleted)));
}

void DataGroup::SaveAsync(std::function<void()> pOnCompleted) {
    // The staging is the group's own flow, so this runs only while the group lives.
    StageAsync([this, onCompleted = std::move(pOnCompleted)] {
        if (const auto collection = this->KeyValueCollection()) collection->Save(false);
        if (onCompleted) onCompleted();
    });
}

Engine::Task<> DataGroup::StageLeaves(std::vector<std::shared_ptr<FunData>> leaves, std::function<void()> onCompleted) {
    m_staging = true;
    for (const auto& leaf : leaves) {
        leaf->Stage();
        // The wait follows the last leaf too, so three leaves take three waits before the
        // callback.
        co_await Engine::NextFrame();
    }
    // Cleared before the callback, so that the callback can start another staging.
    m_staging = false;
    if (onCompleted) onCompleted();
}

std::vector<std::shared_ptr<FunData>> DataGroup::GetDescendant(const FunData& pRoot) {
    std::vector<std::shared_ptr<FunData>> leaves;
    for (const auto& child : pRoot.Children()) {
        // A group without children counts as a leaf too; groups that have some are replaced by
        // their leaves.
        if (child->Children().empty()) {
            leaves.push_back(child);
        } else {
            std::ranges::move(GetDescendant(*child), std::back_inserter(leaves));
        }
    }
    return leaves;
}

std::vector<int> DataGroup::GetCleanableIndexes() {
    std::vector<int> indexes;
    for (const auto& child : m_children) {
        // At -1 no position is remembered, as for a nested group, which stores no pair.
        if (child->Index() == -1 || !child->Cleanable()) continue;
        // The position is taken afresh: another group's cleaning may have moved the pair.
        if (const int index = child->CurrentIndex(); index != -1) indexes.push_back(index);
    }
    return indexes;
}

void DataGroup::CleanData() {
    const std::vector<int> indexes = GetCleanableIndexes();
    if (indexes.empty()) return;
    // A non-empty list means that the collection exists, as CurrentIndex throws without one. All
    // positions go in one call, because removing a pair may move others and make the rest of the
    // list stale.
    KeyValueCollection()->RemoveKeys(indexes);
    ClearIndex();
}

std::string DataGroup::GetJsonData() const {
    return KeyValueCollection()->GetCurrentData();
}

std::string DataGroup::GetSavedData() const {
    return KeyValueCollection()->GetSavedData();
}

}  // namespace Quendel::Data::KeyValue
