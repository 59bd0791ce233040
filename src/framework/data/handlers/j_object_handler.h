// Behaviour that acts on the records of a JObjectDataCollection, here T, without owning any.
#pragma once

#include <stdexcept>

#include "framework/data/models/event_source.h"
#include "framework/data/models/i_j_object_handler.h"

namespace Quendel {

template <class T>
class JObjectHandler : public EventSource, public IJObjectHandler {
public:
    // The collection that owns this handler.
    T* dataCollection = nullptr;

    // A handler overrides the steps it has a use for; only the one before a save must be given.
    void OnPause(bool /*pause*/, int /*utcNowTimestamp*/, int /*offlineSeconds*/) override {}
    void OnPostLoad(int /*utcNowTimestamp*/, int /*offlineSeconds*/) override {}
    void OnUpdate(float /*deltaTime*/) override {}
    void OnPreSave(int utcNowTimestamp) override = 0;
    void OnRemoteConfigFetched() override {}
    void Save() final {
        throw std::logic_error(
            "JObjectHandlers are not responsible for saving. The JObjectDataCollection orchestrates the save process "
            "after calling OnPreSave on all handlers.");
    }
};

}  // namespace Quendel
