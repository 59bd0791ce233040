// The pooled objects of the board: items, shelves, boxes and effects.
#pragma once

namespace Game::BoardPrefabs {

// The wand's sparks. They play when switched on, and return to the pool by themselves.
inline constexpr char kRainbowSparks[] = "Burst_rainbow_sparks";

// Makes their keys known to the pool. Calling it again changes nothing.
void Register();

}  // namespace Game::BoardPrefabs
