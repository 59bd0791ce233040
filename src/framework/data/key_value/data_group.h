// An inner node of the data tree. It stores no pair of its own: its items are keyed below its key. A top group is
// bound to one collection and is loaded, staged and saved by KeyValueDBManager.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/task/task.h"
#include "framework/common/debug.h"
#include "framework/data/key_value/fun_data.h"

namespace Quendel::Data::KeyValue {

class DataGroup : public FunData {
public:
    using FunData::FunData;

    int ChildCount() const { return int(m_children.size()); }
    std::span<const std::shared_ptr<FunData>> Children() const override { return m_children; }

    // A child whose id is taken is not added, but is still handed back.
    template <class T>
    std::shared_ptr<T> AddData(std::shared_ptr<T> pData) {
        if (HasChild(pData->Id())) {
            Debug::LogError("ID " + std::to_string(pData->Id()) + " is aldready exited!");
        } else {
            m_children.push_back(pData);
        }
        return pData;
    }
    template <class T>
    std::shared_ptr<T> AddDataManually(std::shared_ptr<T> pData) {
        m_changed = true;
        return AddData(std::move(pData));
    }
    template <class T>
    std::shared_ptr<T> GetData(int32_t pId) const {
        const auto found = std::ranges::find(m_children, pId, &FunData::Id);
        return found != m_children.end() ? std::dynamic_pointer_cast<T>(*found) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetDataByIndex(int pIndex) const {
        return std::dynamic_pointer_cast<T>(m_children.at(size_t(pIndex)));
    }
    // The group must have children.
    template <class T>
    std::shared_ptr<T> GetRandomData() const {
        return GetDataByIndex<T>(Engine::Random::Unseeded().Range(0, ChildCount()));
    }
    void RemoveData(int32_t pId);

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override;
    void PostLoad() override;
    void ClearIndex() override;
    void OnApplicationPaused(bool pPaused) override;
    void OnApplicationQuit() override;
    void Reload() override;
    void Reset() override;
    // Stages every child, also after one has reported a change.
    bool Stage() override;
    bool Cleanable() const override;

    // Saves the collection when staging found a change. There is no forcing: an unchanged collection is not written.
    void Save(bool pForce);
    // One leaf a frame, so that a large tree costs no long frame. A second call while one runs does nothing.
    void StageAsync(std::function<void()> pOnCompleted = {});
    void SaveAsync(std::function<void()> pOnCompleted = {});
    bool Staging() const { return m_staging; }

    std::vector<std::shared_ptr<FunData>> GetDescendant() const { return GetDescendant(*this); }
    static std::vector<std::shared_ptr<FunData>> GetDescendant(const FunData& pRoot);

    // The positions of the pairs of the direct children that hold only their defaults.
    std::vector<int> GetCleanableIndexes();
    // Removes those pairs; the items then find their pairs by key again.
    void CleanData();

    std::string GetJsonData() const;
    std::string GetSavedData() const;

protected:
    bool HasChild(int32_t id) const { return std::ranges::find(m_children, id, &FunData::Id) != m_children.end(); }

    std::vector<std::shared_ptr<FunData>> m_children;
    bool m_staging = false;
    bool m_changed = false;

private:
    Engine::Task<> StageLeaves(std::vector<std::shared_ptr<FunData>> leaves, std::function<void()> onCompleted);
};

}  // namespace Quendel::Data::KeyValue
