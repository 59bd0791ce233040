// The names under which the game's three scenes are registered.
#pragma once

namespace Game::SceneNames {

inline constexpr char kStart[] = "Start";
inline constexpr char kHome[] = "Home";
inline constexpr char kGame[] = "GameScene";

}  // namespace Game::SceneNames
