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

    void OnRemoteConfigFetched() override {}
    void Save() final {
        throw std::logic_error(
            "JObjectHandlers are not responsible for saving. The JObjectDataCollection orchestrates the save process "
            "after calling OnPreSave on all handlers.");
    }
};

}  // namespace Quendel
