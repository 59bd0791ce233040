// The sums behind the choice of the next box. The plain choice takes the kind whose point is nearest the target; the
// capped one also keeps the target within what the cache row can absorb, and may find no kind at all.
#pragma once

#include <span>
#include <vector>

#include "game/level/difficulty/level_difficult_config.h"

namespace Game::BoxChoice {

inline constexpr int kNoKind = -1;
inline constexpr int kMaxHoles = 3;

struct Candidate {
    int kind = kNoKind;
    int point = 0;
    // The size that a box for it would have.
    int boxSize = kMaxHoles;
    bool isCollected = false;
    bool isCached = false;
};

struct Weighted {
    int kind = kNoKind;
    float weight = 0;

    bool operator==(const Weighted&) const = default;
};

// `wanted` is the drawn target less the points of the boxes that stand.
int PlainPointTarget(int wanted, const DifficultConfig& tier);
int CappedPointTarget(int wanted, int freeCacheHoles, int lastBoxPoint);

// Prefers the kinds that no box collects. The first wins a tie.
int ChoosePlain(std::span<const Candidate> candidates, int pointTarget);

// The kinds nearest the target, among those that no box collects and that are not much harder than it.
std::vector<Weighted> CappedWeights(std::span<const Candidate> candidates, int pointTarget);
// `draw` runs from 0 to 1.
int PickWeighted(std::span<const Weighted> weights, float draw);
int ChooseCapped(std::span<const Candidate> candidates, int pointTarget);

// For that many items of a kind, given the sizes of the boxes that already collect it.
int BoxSize(int kind, int itemCount, std::span<const int> standingSizes);

}  // namespace Game::BoxChoice
