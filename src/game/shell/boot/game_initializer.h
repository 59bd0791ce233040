// Starts the first level of the game scene. Give it a node of its own, which it destroys.
#pragma once

#include "engine/scene/component.h"

namespace Game {

class GameInitializer final : public Engine::Component {
private:
    void OnStart() override;
};

}  // namespace Game
