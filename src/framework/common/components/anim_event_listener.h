// Relays the events of an animation to callbacks that code has set.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Quendel {

class AnimEventListener final : public Engine::Component {
public:
    std::function<void()> noParamEvent;
    std::function<void(const std::string&)> stringParamEvent;

    // For the animation to call. They call a copy, so a callback may replace itself.
    void Callback() const {
        if (const auto callback = noParamEvent) callback();
    }
    void EventCallback(const std::string& event) const {
        if (const auto callback = stringParamEvent) callback(event);
    }
};

}  // namespace Quendel
