// The bounce that a counter on the home screen gives when its number grows.
#pragma once

#include "engine/scene/node.h"

namespace Game {

// Restarts the bounce on `node` from scale 1, on unscaled time.
void PunchCounter(Engine::Node& node);

}  // namespace Game
