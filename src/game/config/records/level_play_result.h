// How attempts at a level went, as the difficulty rating sees them.
#pragma once

#include <cstdint>

#include <boost/describe.hpp>

namespace Game {

struct LevelPlayResultRating {
    static constexpr float MAX_STRESS_LEVEL = 0.4f;
    // One rating period: an attempt counts as a share of it, and so does time away (DynamicDifficultyManager).
    static constexpr int32_t kRatingPeriodSeconds = 10800;

    bool isWonLevel = false;
    int32_t amountBoosterUsed = 0;
    int32_t amountReviveOrBoxUsed = 0;
    // In seconds.
    float duration = 0;

    // 1 for a win and 0 for a loss; one revive makes it a draw, and more make it a loss.
    float Score() const;
    // How much help the player needed, up to MAX_STRESS_LEVEL.
    float StressLevel() const;
    double ElaspedRatingPeriod() const { return duration / static_cast<double>(kRatingPeriodSeconds); }
};
BOOST_DESCRIBE_STRUCT(LevelPlayResultRating, (), (isWonLevel, amountBoosterUsed, amountReviveOrBoxUsed, duration))

struct LevelPlayResultConfig {
    LevelPlayResultRating firstAttemptRating;
    LevelPlayResultRating lastAttemptRating;
};
BOOST_DESCRIBE_STRUCT(LevelPlayResultConfig, (), (firstAttemptRating, lastAttemptRating))

}  // namespace Game
