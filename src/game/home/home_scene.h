// The scene of the meta game: the home screen, from which levels are started.
#pragma once

namespace Game {

// Registers "Home".
void RegisterHomeScene();

}  // namespace Game
