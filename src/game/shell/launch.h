// The game's entry point.
#pragma once

namespace Game {

// Call it once, after installing the engine's ports and the services. The start scene loads in the next frame.
void Launch();

}  // namespace Game
