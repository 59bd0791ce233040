// Owns the top groups of the key-value data tree: loads them in one pass, saves them after a quiet time or at once,
// and when the game is paused or quits. Register the groups with their collections, then call Init.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "framework/common/debug.h"
#include "framework/data/key_value/data_group.h"

namespace Quendel::Data::KeyValue {

class KeyValueDBManager : public Engine::Component {
public:
    static constexpr float MIN_TIME_BETWEEN_SAVES = 5.0f;

    // A second group with the same id in one collection is logged and registered all the same.
    template <class T>
    std::shared_ptr<T> AddMainDataGroup(std::shared_ptr<T> pDataGroup,
                                        const std::shared_ptr<KeyValue::KeyValueCollection>& pSaver) {
        auto& groups = m_mainGroups[pSaver->idString()];
        if (std::ranges::find(groups, pDataGroup->Id(), &DataGroup::Id) != groups.end()) {
            Debug::LogError("Main Data Group with id " + std::to_string(pDataGroup->Id()) + " is already existed");
        }
        groups.push_back(pDataGroup);
        return pDataGroup;
    }

    virtual void Init();
    void Load();
    void PostLoad();
    void Reload();
    // At once, or MIN_TIME_BETWEEN_SAVES after the last request that was not at once.
    virtual void Save(bool pNow);
    Engine::Task<> SaveWithDelay(float pDelay);
    void SaveNow();
    virtual void PostSave() {}
    void Import(std::string_view pJsonData);
    void EnableAutoSave(bool pValue) { m_EnabledAutoSave = pValue; }

protected:
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    template <class Action>
    void ForEachGroup(Action action) const {
        for (const auto& [id, groups] : m_mainGroups) {
            for (const auto& group : groups) {
                action(*group, id);
            }
        }
    }

    bool m_EnabledAutoSave = true;
    Engine::OrderedMap<std::string, std::vector<std::shared_ptr<DataGroup>>> m_mainGroups;
    Engine::Flow m_saveRoutine;
};

}  // namespace Quendel::Data::KeyValue
