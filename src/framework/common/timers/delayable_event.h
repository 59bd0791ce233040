// A dispatcher event that a timer host raises after some scaled time. A newer one of the same type replaces it.
#pragma once

#include <string>
#include <utility>

#include "engine/core/type_name.h"
#include "framework/common/events/stored_event.h"

namespace Quendel {

struct DelayableEvent {
    // The event is a value or a shared_ptr.
    template <class T>
    DelayableEvent(T raised, float seconds)
        : event(std::move(raised)), key(Engine::FullTypeName(event.Type())), delay(seconds) {}

    StoredEvent event;
    std::string key;
    // The seconds left.
    float delay;
};

}  // namespace Quendel
