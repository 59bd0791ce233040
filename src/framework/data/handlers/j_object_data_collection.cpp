/*
 * Drives a list of handlers over a list of records, which the handlers reach through their pointer
 * back to the collection. Loading builds both lists; later calls then go to the handlers in
 * creation order. Saving lets the handlers finish their changes before the records are written.
 */
#include "framework/data/handlers/j_object_data_collection.h"

#include <tuple>

#include "engine/core/log.h"
#include "framework/common/debug.h"
#include "framework/data/time/time_helper.h"

namespace Quendel {

void JObjectDataCollection::Load() {
    // Without emptying both lists, a second load would leave the old handlers running beside the
    // new ones.
    m_datas.clear();
    m_handlers.clear();
    std::tie(sessionData, sessionDataHandler) =
        CreateModel<SessionData, SessionDataHandler, JObjectDataCollection>(SessionData::kKey);
}

void JObjectDataCollection::Save() {
    // One timestamp serves all handlers, so they judge the same moment.
    const int now = TimeHelper::GetNowTimestamp(true);
    for (const auto& handler : m_handlers) {
        Engine::Log::Guarded([&] { handler->OnPreSave(now); });
    }
    for (const auto& record : m_datas) {
        record->Save(false);
    }
}

void JObjectDataCollection::Import(std::string_view jsonData) {
    if (m_datas.empty()) {
        Debug::LogError("Cannot import data before the collection has been loaded.");
        return;
    }
    const auto texts = JObjectDB::ParseTexts(jsonData);
    if (!texts) return;
    for (const auto& record : m_datas) {
        // A record whose key is absent from the text keeps its current values.
        if (const std::string* text = texts->Find(record->Key())) record->Load(*text);
    }
}

void JObjectDataCollection::OnUpdate(float deltaTime) {
    for (const auto& handler : m_handlers) {
        handler->OnUpdate(deltaTime);
    }
}

void JObjectDataCollection::OnPause(bool pause, int utcNowTimestamp, int offlineSeconds) {
    for (const auto& handler : m_handlers) {
        handler->OnPause(pause, utcNowTimestamp, offlineSeconds);
    }
}

void JObjectDataCollection::OnPostLoad(int utcNowTimestamp, int offlineSeconds) {
    for (const auto& handler : m_handlers) {
        handler->OnPostLoad(utcNowTimestamp, offlineSeconds);
    }
}

}  // namespace Quendel
