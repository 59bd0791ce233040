// Relays the signals of the animator on its node to callbacks that code has set.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Quendel {

class AnimEventListener final : public Engine::Component {
public:
    // For a signal without a text, and for one with.
    std::function<void()> noParamEvent;
    std::function<void(const std::string&)> stringParamEvent;

    void Callback() const;
    void EventCallback(const std::string& event) const;

private:
    void OnCreate() override;
};

}  // namespace Quendel
