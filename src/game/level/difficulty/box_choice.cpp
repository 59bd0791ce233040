/*
 * Turns board points into a target, and a target into a kind for the next box. A caller first
 * limits its wanted point with PlainPointTarget or CappedPointTarget, then passes the result with
 * the candidates to ChoosePlain or ChooseCapped. The capped path gathers the nearest kinds with
 * weights and draws among them. Nothing is stored between calls.
 */
#include "game/level/difficulty/box_choice.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Game::BoxChoice {

namespace {

// How far the capped choice may go above the last box's target, and above its own.
constexpr int kMaxPointRise = 2;

constexpr float kFullWeight = 10;
constexpr float kCachedWeight = 5;
constexpr float kSmallBoxWeight = 1;

float TieWeight(const Candidate& candidate) {
    // Size is tested first, so a cached kind that can't fill three holes weighs 1, not 5.
    if (candidate.boxSize < kMaxHoles) return kSmallBoxWeight;
    return candidate.isCached ? kCachedWeight : kFullWeight;
}

}  // namespace

int PlainPointTarget(int wanted, const DifficultConfig& tier) {
    return std::max(std::min(std::max(wanted, 0), tier.mxbpValue), tier.mnbpValue);
}

int CappedPointTarget(int wanted, int freeCacheHoles, int lastBoxPoint) {
    // Wanted 7 with 5 free holes and a last point of 2 gives 4.
    return std::min({std::max(wanted, 0), freeCacheHoles, lastBoxPoint + kMaxPointRise});
}

int ChoosePlain(std::span<const Candidate> candidates, int pointTarget) {
    const auto best = std::ranges::min_element(candidates, {}, [&](const Candidate& candidate) {
        // False sorts before true: with target 4, an uncollected kind at 9 beats a collected one
        // at 4.
        return std::tuple(candidate.isCollected, std::abs(candidate.point - pointTarget));
    });
    return best != candidates.end() ? best->kind : kNoKind;
}

std::vector<Weighted> CappedWeights(std::span<const Candidate> candidates, int pointTarget) {
    std::vector<Weighted> weights;
    int bestDistance = std::numeric_limits<int>::max();
    for (const Candidate& candidate : candidates) {
        if (candidate.isCollected || candidate.point > pointTarget + kMaxPointRise) continue;
        const int distance = std::abs(candidate.point - pointTarget);
        if (distance < bestDistance) {
            bestDistance = distance;
            // A strictly nearer kind discards those gathered so far.
            weights = {{candidate.kind, kFullWeight}};
        } else if (distance == bestDistance) {
            weights.push_back({candidate.kind, TieWeight(candidate)});
        }
    }
    return weights;
}

// Weights 10, 5 and 1 total 16: a draw of 0.5 gives 8 and the first kind, 0.7 gives 11.2 and the
// second.
int PickWeighted(std::span<const Weighted> weights, float draw) {
    float total = 0;
    for (const Weighted& entry : weights) {
        total += entry.weight;
    }
    float sum = 0;
    for (const Weighted& entry : weights) {
        sum += entry.weight;
        if (total * draw <= sum) return entry.kind;
    }
    return weights.empty() ? kNoKind : weights.front().kind;
}

int ChooseCapped(std::span<const Candidate> candidates, int pointTarget) {
    const auto weights = CappedWeights(candidates, pointTarget);
    if (weights.empty()) Engine::Log::Info("Out of items");
    return PickWeighted(weights, weights.size() > 1 ? Engine::Random::Value() : 0);
}

// Seven items with standing boxes of 3 and 3 leave 1; a negative rest is logged and becomes 0.
int BoxSize(int kind, int itemCount, std::span<const int> standingSizes) {
    for (const int size : standingSizes) {
        Engine::Log::Info("id: {0}, count: {1}, subtract: {2}", kind, itemCount, size);
        itemCount -= size;
    }
    if (itemCount < 0) Engine::Log::Error("GetHoleNeedForBox count <= 0");
    return std::clamp(itemCount, 0, kMaxHoles);
}

}  // namespace Game::BoxChoice
