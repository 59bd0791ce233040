/*
 * Reduces one attempt's counts to a score and a stress level, from the attempt's own fields alone.
 */
#include "game/config/records/level_play_result.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kStressPerBooster = 0.1f;
constexpr float kStressPerRevive = 0.2f;

}  // namespace

float LevelPlayResultRating::Score() const {
    // Comes before the win flag is read, so one revive gives 0.5 on a lost level too.
    if (amountReviveOrBoxUsed == 1) return 0.5f;
    return isWonLevel && amountReviveOrBoxUsed < 1 ? 1.f : 0.f;
}

float LevelPlayResultRating::StressLevel() const {
    const float stress = kStressPerBooster * float(amountBoosterUsed) + kStressPerRevive * float(amountReviveOrBoxUsed);
    // Two boosters and one revive give 0.2 + 0.2, which is already the cap.
    return std::clamp(stress, 0.f, MAX_STRESS_LEVEL);
}

}  // namespace Game
