// Switches its node off as soon as it starts.
#pragma once

#include "engine/scene/node.h"

namespace Game {

class DisableOnStart : public Engine::Component {
protected:
    void OnStart() override { GetNode().SetActive(false); }
};

}  // namespace Game
