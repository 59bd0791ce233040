// Owns one saved record and the behaviour that runs on it. A model overrides the steps it has a use for.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/data/models/event_source.h"
#include "framework/data/models/i_j_object_model.h"
#include "framework/data/store/j_object_data.h"

namespace Quendel {

template <class T>
class JObjectModel : public EventSource, public IJObjectModel {
public:
    // The collection sets both when it loads.
    std::string key;
    std::shared_ptr<T> data;

    T& Data() const final {
        if (!data) throw std::logic_error("The saved data has not been loaded yet.");
        return *data;
    }
    void Save() final { Data().Save(false); }

    // Swaps the record for another, which takes over its key. Nothing is loaded or saved.
    void Import(std::shared_ptr<T> record) {
        if (data && record) record->SetKey(data->Key());
        data = std::move(record);
    }

    // Right after this model has its record; the models after it have none yet.
    virtual void Init() {}
    void OnPause(bool /*pause*/, int /*utcNowTimestamp*/, int /*offlineSeconds*/) override {}
    void OnPostLoad(int /*utcNowTimestamp*/, int /*offlineSeconds*/) override {}
    void OnUpdate(float /*deltaTime*/) override {}
    void OnPreSave(int /*utcNowTimestamp*/) override {}
    void OnRemoteConfigFetched() override {}
};

}  // namespace Quendel
