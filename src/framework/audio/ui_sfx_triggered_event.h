// Raised by a widget that wants to be heard. Whoever owns the sounds answers it.
#pragma once

#include <string>
#include <utility>

namespace Quendel {

struct UISfxTriggeredEvent {
    explicit UISfxTriggeredEvent(std::string val) : sfx(std::move(val)) {}

    // A clip name, such as "button".
    std::string sfx;
};

}  // namespace Quendel
