// Keeps its node, and the nodes below it, alive across scene changes. Only the first group survives: a later copy
// removes itself, and so does a group without children.
#pragma once

#include "engine/scene/component.h"

namespace Quendel {

class DontDestroyedGroup final : public Engine::Component {
private:
    void OnStart() override;
    Engine::Task<> SettleNextFrame();
};

}  // namespace Quendel
