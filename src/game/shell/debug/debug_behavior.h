// A group of cheats in the tools panel. DebugManager attaches them all once its password has been given.
#pragma once

#include <type_traits>

#include "engine/debug/debug_option.h"
#include "engine/scene/component.h"

namespace Game {

class DebugBehavior : public Engine::Component {
public:
    // Adds one of each kind to `node`, which must last for the rest of the run. A failure skips that one only.
    static void AttachAll(Engine::Node& node);

    virtual Engine::DebugCategory Describe() = 0;
};

template <class T>
concept IsValidDebugBehaviourType = std::derived_from<T, DebugBehavior> && !std::is_abstract_v<T>;

}  // namespace Game
