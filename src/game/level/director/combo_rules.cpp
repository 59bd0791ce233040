#include "game/level/director/combo_rules.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace Game::ComboRules {

namespace {

// Up to here each box adds a star and takes a second away; after it, both change by a factor.
constexpr int kLastLinearCombo = 5;
constexpr int kSecondsWithoutCombo = 11;
constexpr float kStarGrowth = 1.15f;
constexpr float kTimeDecay = 0.85f;

}  // namespace

int Stars(int combo) {
    int stars = std::min(combo, kLastLinearCombo);
    for (int step = kLastLinearCombo; step < combo; ++step) {
        stars = Engine::RoundToInt(float(stars) * kStarGrowth);
    }
    return stars;
}

float DecaySeconds(int combo) {
    auto seconds = float(kSecondsWithoutCombo - std::min(combo, kLastLinearCombo));
    for (int step = kLastLinearCombo; step < combo; ++step) {
        seconds *= kTimeDecay;
    }
    return seconds;
}

}  // namespace Game::ComboRules
