// The scene in which levels are played.
#pragma once

namespace Game {

// Registers "GameScene" and the prefabs that it uses.
void RegisterGameScene();

}  // namespace Game
