// The base of models and handlers: it lets them listen to events safely and announce their changes.
#pragma once

#include <functional>
#include <typeindex>
#include <utility>

#include "engine/core/object.h"
#include "framework/common/events/event_dispatcher.h"

namespace Quendel {

class EventSource : public Engine::Object {
protected:
    // Raises the event at once; or, debounced, once none of its type has followed for that much unscaled time.
    template <class Event>
    static void DispatchEvent(Event event, float deBounce = 0) {
        if (deBounce > 0) {
            DeBounce(typeid(Event), deBounce, [event = std::move(event)]() mutable { EventDispatcher::Raise(event); });
        } else {
            EventDispatcher::Raise(event);
        }
    }

private:
    static void DeBounce(std::type_index eventType, float seconds, std::function<void()> raise);
};

}  // namespace Quendel
