// Keeps the player's skill rating, from which the difficulty of the next level is chosen.
#pragma once

#include "game/config/records/dynamic_difficulty_rating_config.h"
#include "game/config/records/level_play_result.h"

namespace Game::DynamicDifficultyManager {

// The deficit is what is added to the player's rating to give the next level's.
inline constexpr int MAX_DEFICIT_LEVEL = 400;
inline constexpr int DEFAULT_DEFICIT_LEVEL = -400;
inline constexpr int DEFICIT_GAIN_EACH_WIN = 100;
inline constexpr int RATING_PERIOD_IN_SECONDS = LevelPlayResultRating::kRatingPeriodSeconds;

// Rates a won level as one game against it, scored by the first attempt. The win must have been recorded.
void PerformDynamicDifficultyCalculations(int level);
// The opponent on levels 1 to 5; for any other, a new player's rating.
DynamicDifficultyRatingConfig GetFixedFirst5LevelConfig(int level);

// Makes the rating less certain for every whole rating period that the game was closed.
void ApplyPlayerRatingDeviationDecay(int offlineSeconds);

}  // namespace Game::DynamicDifficultyManager
