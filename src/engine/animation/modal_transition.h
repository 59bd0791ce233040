// How a popup comes and goes. Transitions run unscaled, since a popup may stop the game's time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Engine {

// Starts the animation on a popup's rectangle. The returned tween is over when the transition is.
using ModalTransition = std::function<Tween(Node& rectangle)>;

// The defaults: a springy pop and a quicker shrink. Both leave the scale at 1.
Tween DefaultModalEnter(Node& rectangle);
Tween DefaultModalExit(Node& rectangle);

// A popup's own transitions, each for the partners whose identifier matches its regular expression (any, when empty).
struct ModalTransitions {
    struct Entry {
        std::string partnerPattern;
        ModalTransition transition;
    };

    // The first that matches, else the default.
    ModalTransition Enter(std::string_view partner) const;
    ModalTransition Exit(std::string_view partner) const;

    std::vector<Entry> enter;
    std::vector<Entry> exit;
};

}  // namespace Engine
