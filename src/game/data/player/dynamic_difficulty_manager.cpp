/*
 * Rates the player after a won level, treating the level as an opponent in a Glicko-2 game, and
 * widens the rating's deviation after time away. The first five levels have fixed opponents; later
 * ones take the rating that the local data gives for the next level. Both operations work on a
 * copy of the saved rating and hand it back through UpdatePlayerRating.
 */
#include "game/data/player/dynamic_difficulty_manager.h"

#include <array>
#include <cmath>

#include "game/data/data_manager.h"
#include "game/data/player/glicko2_helper.h"

namespace Game::DynamicDifficultyManager {

namespace {

constexpr std::array<DynamicDifficultyRatingConfig, 5> kFirstLevels{
    {{297.33, 30.52}, {1153.35, 18.03}, {1500.4, 19.91}, {1264.98, 18.16}, {1538.21, 17.92}}};
constexpr double kLevelDeviation = 200;

}  // namespace

void PerformDynamicDifficultyCalculations(int level) {
    LocalDataManager& local = DataManager::Local();
    // `at` throws when the level has no recorded result, so the win has to be stored first.
    const LevelPlayResultConfig& result = local.PlayerData().levelPlayResults.at(level);
    const bool isFixed = level <= std::ssize(kFirstLevels);
    const DynamicDifficultyRatingConfig opponent =
        isFixed ? GetFixedFirst5LevelConfig(level)
                : DynamicDifficultyRatingConfig{.rating = local.NextLevelRating(), .ratingDeviation = kLevelDeviation};

    DynamicDifficultyRatingConfig player = local.PlayerData().skillRating;
    const double variance = Glicko2Helper::EstimatedVariance(player, {&opponent, 1});
    const double delta =
        Glicko2Helper::EstimatedImprovementDelta(variance, player, opponent, result.firstAttemptRating);
    // The volatility must be replaced before the next call, which reads it from `player` to widen
    // the old deviation. Variance and delta are still those of the old rating.
    player.ratingVolatility = Glicko2Helper::CalculateNewVolatility(player, variance, delta);
    std::tie(player.rating, player.ratingDeviation) = Glicko2Helper::CalculateNewRatingAndDeviation(
        player, variance, delta, result.firstAttemptRating.ElaspedRatingPeriod());
    local.UpdatePlayerRating(player);

    if (!isFixed) local.UpdateLevelRatingDeficit(result.lastAttemptRating);
}

DynamicDifficultyRatingConfig GetFixedFirst5LevelConfig(int level) {
    if (level < 1 || level > std::ssize(kFirstLevels)) return {};
    return kFirstLevels[size_t(level - 1)];
}

void ApplyPlayerRatingDeviationDecay(int offlineSeconds) {
    const int periods = offlineSeconds / RATING_PERIOD_IN_SECONDS;
    if (periods < 1) return;

    DynamicDifficultyRatingConfig rating = DataManager::Local().PlayerData().skillRating;
    const double deviation = rating.RatingDeviationConvertedToGlicko2Scale();
    // Variances add up, deviations do not. On the Glicko-2 scale, a deviation of 0.3 and a
    // volatility of 0.06 over 25 periods give 0.09 + 0.0036 * 25 = 0.18, a deviation of about
    // 0.42.
    const double variance = deviation * deviation + rating.ratingVolatility * rating.ratingVolatility * periods;
    rating.ratingDeviation = DynamicDifficultyRatingConfig::kGlicko2Scale * std::sqrt(variance);
    DataManager::Local().UpdatePlayerRating(rating);
}

}  // namespace Game::DynamicDifficultyManager
