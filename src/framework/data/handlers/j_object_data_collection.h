// The other way to organise saved data, beside JObjectModelCollection: records in one list, and the handlers that act
// on them in another.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "framework/data/handlers/session_data_handler.h"
#include "framework/data/session/session_data.h"
#include "framework/data/store/j_object_db.h"

namespace Quendel {

class JObjectDataCollection {
public:
    std::shared_ptr<SessionData> sessionData;
    Engine::Ref<SessionDataHandler> sessionDataHandler;

    virtual ~JObjectDataCollection() = default;

    // An override calls this first and then creates its own records and handlers.
    virtual void Load();
    // Writes every record, but does not flush the preferences.
    virtual void Save();
    // Overwrites the records in memory from a text in the form of JObjectDB::ToJson.
    virtual void Import(std::string_view jsonData);

    void OnUpdate(float deltaTime);
    void OnPause(bool pause, int utcNowTimestamp, int offlineSeconds);
    void OnPostLoad(int utcNowTimestamp, int offlineSeconds);

protected:
    // An empty key stands for the name of the record's type.
    template <class TData>
    std::shared_ptr<TData> CreateJObjectData(const std::string& key = {}, const TData* defaultValue = nullptr) {
        auto record = JObjectDB::CreateCollection(key.empty() ? Engine::ShortTypeName<TData>() : key, defaultValue);
        if (record) m_datas.push_back(record);
        return record;
    }

    template <class THandler, class TCollection>
    Engine::Ref<THandler> CreateJObjectHandler() {
        auto handler = std::make_unique<THandler>();
        handler->dataCollection = dynamic_cast<TCollection*>(this);
        const Engine::Ref<THandler> created = handler.get();
        m_handlers.push_back(std::move(handler));
        return created;
    }

    template <class TData, class THandler, class TCollection>
    std::pair<std::shared_ptr<TData>, Engine::Ref<THandler>> CreateModel(const std::string& key = {},
                                                                         const TData* defaultValue = nullptr) {
        return {CreateJObjectData(key, defaultValue), CreateJObjectHandler<THandler, TCollection>()};
    }

    std::vector<std::shared_ptr<JObjectData>> m_datas;
    std::vector<std::unique_ptr<IJObjectHandler>> m_handlers;
};

}  // namespace Quendel
