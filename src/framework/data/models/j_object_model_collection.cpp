#include "framework/data/models/j_object_model_collection.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug.h"
#include "framework/data/time/time_helper.h"

namespace Quendel {

void JObjectModelCollection::Load() {
    m_models.clear();
    CreateModel(session, SessionData::kKey);
}

void JObjectModelCollection::PostLoad() {
    const int offlineSeconds = session.GetOfflineSeconds();
    const int now = TimeHelper::GetNowTimestamp(true);
    for (IJObjectModel* model : m_models) {
        model->OnPostLoad(now, offlineSeconds);
    }
}

void JObjectModelCollection::OnUpdate(float deltaTime) {
    for (IJObjectModel* model : m_models) {
        model->OnUpdate(deltaTime);
    }
}

void JObjectModelCollection::OnPause(bool pause) {
    const int now = TimeHelper::GetNowTimestamp(true);
    const int offlineSeconds = pause ? 0 : session.GetOfflineSeconds();
    for (IJObjectModel* model : m_models) {
        model->OnPause(pause, now, offlineSeconds);
    }
}

void JObjectModelCollection::OnRemoteConfigFetched() {
    for (IJObjectModel* model : m_models) {
        model->OnRemoteConfigFetched();
    }
}

bool JObjectModelCollection::Save() {
    const int now = TimeHelper::GetNowTimestamp(true);
    for (IJObjectModel* model : m_models) {
        // This step can announce a new day, and a listener that fails must not stop the save.
        Engine::Log::Guarded([&] { model->OnPreSave(now); });
    }
    for (IJObjectModel* model : m_models) {
        model->Save();
    }
    return Engine::Prefs::Save();
}

void JObjectModelCollection::Import(std::string_view jsonData) {
    const auto texts = JObjectDB::ParseTexts(jsonData);
    if (!texts) return;
    for (IJObjectModel* model : m_models) {
        if (const std::string* text = texts->Find(model->Data().Key())) model->Data().Load(*text);
    }
    PostLoad();
}

void JObjectModelCollection::Import(const Engine::OrderedMap<std::string, Engine::Json>& data) {
    for (IJObjectModel* model : m_models) {
        JObjectData& record = model->Data();
        const Engine::Json* value = data.Find(record.Key());
        if (value && !record.Load(value->Dump())) {
            Debug::LogError("Error deserializing data for key: " + record.Key() + " - The value is not a record.");
        }
    }
    PostLoad();
}

Engine::OrderedMap<std::string, JObjectData*> JObjectModelCollection::GetData() const {
    Engine::OrderedMap<std::string, JObjectData*> records;
    for (const IJObjectModel* model : m_models) {
        JObjectData& record = model->Data();
        if (!records.try_emplace(record.Key(), &record).second) {
            throw std::logic_error("Two models have the key '" + record.Key() + "'.");
        }
    }
    return records;
}

}  // namespace Quendel
