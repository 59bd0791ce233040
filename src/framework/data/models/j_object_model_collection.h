// The models of an application in a fixed order, the session first. It gives them their records and passes each step of
// the application's life to all of them.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/data/models/j_object_model.h"
#include "framework/data/session/session_model.h"
#include "framework/data/store/j_object_db.h"

namespace Quendel {

class JObjectModelCollection {
public:
    SessionModel session;

    virtual ~JObjectModelCollection() = default;

    // An override calls this first and then creates its own models.
    virtual void Load();
    virtual void PostLoad();
    virtual void OnUpdate(float deltaTime);
    virtual void OnPause(bool pause);
    void OnRemoteConfigFetched();
    // Writes every record and flushes. False when the flush failed.
    virtual bool Save();

    // These overwrite the records in memory and run PostLoad. The text has the form of JObjectDB::ToJson.
    virtual void Import(std::string_view jsonData);
    virtual void Import(const Engine::OrderedMap<std::string, Engine::Json>& data);

    // Throws when two models share a key.
    Engine::OrderedMap<std::string, JObjectData*> GetData() const;

protected:
    // An empty key stands for the name of the record's type.
    template <class TData>
    void CreateModel(JObjectModel<TData>& model, std::string key,
                     const std::type_identity_t<TData>* defaultValue = nullptr) {
        model.key = key.empty() ? Engine::ShortTypeName<TData>() : std::move(key);
        model.data = JObjectDB::CreateCollection<TData>(model.key, defaultValue);
        model.Init();
        m_models.push_back(&model);
    }
    // Under the key that the model already has.
    template <class TData>
    void CreateModel(JObjectModel<TData>& model, const std::type_identity_t<TData>* defaultValue = nullptr) {
        CreateModel(model, model.key, defaultValue);
    }

    // The collection owns them all.
    std::vector<IJObjectModel*> m_models;
};

}  // namespace Quendel
