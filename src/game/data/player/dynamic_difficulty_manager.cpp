#include "game/data/player/dynamic_difficulty_manager.h"

#include <cmath>

#include "game/data/data_manager.h"

namespace Game::DynamicDifficultyManager {

void ApplyPlayerRatingDeviationDecay(int offlineSeconds) {
    const int periods = offlineSeconds / RATING_PERIOD_IN_SECONDS;
    if (periods < 1) return;

    DynamicDifficultyRatingConfig rating = DataManager::Local().PlayerData().skillRating;
    const double deviation = rating.RatingDeviationConvertedToGlicko2Scale();
    const double variance = deviation * deviation + rating.ratingVolatility * rating.ratingVolatility * periods;
    rating.ratingDeviation = DynamicDifficultyRatingConfig::kGlicko2Scale * std::sqrt(variance);
    DataManager::Local().UpdatePlayerRating(rating);
}

}  // namespace Game::DynamicDifficultyManager
