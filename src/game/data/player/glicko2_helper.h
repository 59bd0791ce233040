// The quantities of the Glicko-2 rating system. Plain numbers are on the system's own scale.
#pragma once

#include <span>
#include <utility>

#include "game/config/records/dynamic_difficulty_rating_config.h"
#include "game/config/records/level_play_result.h"

namespace Game::Glicko2Helper {

using Rating = DynamicDifficultyRatingConfig;

inline constexpr double GLICKO_2_CONVERSION_CONSTANT = Rating::kGlicko2Scale;
// The system's tau.
inline constexpr double VOLATILITY_DELTA_CONSTRAINT = 0.5;
inline constexpr double CONVERGENT_TOLERANCE = 0.000001;
inline constexpr int MAX_ITERATIONS = 1000;

double g(double convertedRatingDeviation);
// The expected score.
double E(double playerRating, double levelRating, double levelRatingDeviation);

// Infinite when the outcome is certain.
double EstimatedVariance(const Rating& playerRating, std::span<const Rating> levelRatings);
double EstimatedImprovementDelta(double v, const Rating& playerRating, const Rating& levelRating,
                                 const LevelPlayResultRating& levelPlayResult);

// Both keep what the player has when the variance is of no use. The pair is on the display scale.
double CalculateNewVolatility(const Rating& playerRating, double estimatedVariance, double estimatedImprovementDelta);
std::pair<double, double> CalculateNewRatingAndDeviation(const Rating& playerRating, double estimatedVariance,
                                                         double estimatedImprovementDelta, double elaspedPeriod);

}  // namespace Game::Glicko2Helper
