// What leaving a level early writes, for every road that leaves it: the analytics of the surrender and one life.
#pragma once

namespace Game::LevelQuit {

// Reports the surrender, takes a life unless lives are unlimited, and gives back the seconds played.
float Surrender();
// Books the loss once the panels are gone, and heads home.
void LeaveForHome(float secondsPlayed);

}  // namespace Game::LevelQuit
