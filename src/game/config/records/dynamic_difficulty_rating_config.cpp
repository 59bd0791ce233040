/*
 * Formats the rating, its deviation and its volatility as labelled text, with each on its own
 * line.
 */
#include "game/config/records/dynamic_difficulty_rating_config.h"

#include "engine/core/format.h"

namespace Game {

std::string DynamicDifficultyRatingConfig::ToString() const {
    return Engine::Format("Rating: {0}, \n Rating Deviation: {1}, \n Volatility: {2}", rating, ratingDeviation,
                          ratingVolatility);
}

}  // namespace Game
