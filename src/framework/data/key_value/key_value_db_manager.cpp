#include "framework/data/key_value/key_value_db_manager.h"

#include "engine/storage/preferences.h"
#include "engine/task/wait.h"
#include "framework/data/key_value/key_value_db.h"

namespace Quendel::Data::KeyValue {

void KeyValueDBManager::Init() {
    Load();
    PostLoad();
}

void KeyValueDBManager::Load() {
    ForEachGroup([](DataGroup& group, const std::string& id) { group.Load("", id); });
}

void KeyValueDBManager::PostLoad() {
    ForEachGroup([](DataGroup& group, const std::string&) { group.PostLoad(); });
}

void KeyValueDBManager::Reload() {
    ForEachGroup([](DataGroup& group, const std::string&) { group.Reload(); });
}

void KeyValueDBManager::Save(bool pNow) {
    m_saveRoutine.Stop();
    if (pNow) {
        SaveNow();
    } else {
        m_saveRoutine = StartRoutine(SaveWithDelay(MIN_TIME_BETWEEN_SAVES));
    }
}

Engine::Task<> KeyValueDBManager::SaveWithDelay(float pDelay) {
    if (!m_EnabledAutoSave) co_return;
    co_await Engine::Delay(pDelay);
    SaveNow();
}

void KeyValueDBManager::SaveNow() {
    ForEachGroup([](DataGroup& group, const std::string&) { group.Stage(); });
    // Every collection, not only those that changed in this pass: values staged earlier, by a spread-out staging that
    // was cut short or by a cleaning, wait in them too. A collection without changes is not written.
    for (const auto& [id, groups] : m_mainGroups) {
        if (const auto collection = KeyValueDB::GetCollection(id)) collection->Save(false);
    }
    Engine::Prefs::Save();
    PostSave();
}

void KeyValueDBManager::Import(std::string_view pJsonData) {
    KeyValueDB::ImportData(pJsonData);
    Reload();
}

void KeyValueDBManager::OnPause(bool paused) {
    ForEachGroup([paused](DataGroup& group, const std::string&) { group.OnApplicationPaused(paused); });
    if (paused) Save(true);
}

void KeyValueDBManager::OnQuit() {
    ForEachGroup([](DataGroup& group, const std::string&) { group.OnApplicationQuit(); });
    Save(true);
}

}  // namespace Quendel::Data::KeyValue
