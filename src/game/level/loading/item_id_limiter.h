// Keeps a level within its number of distinct item ids, by folding the later ones onto the earlier.
#pragma once

#include <vector>

#include "engine/core/ordered_map.h"

namespace Game {

class ItemIdLimiter {
public:
    enum class Rule {
        // The further ids take the kept ones in turn.
        Cycle,
        // Each further item takes the id that is closest to filling a box.
        CompleteTriples,
    };

    // A limit below 1 is the default one.
    ItemIdLimiter(Rule rule, int maxUniqueIds);

    // The id for the next item, which the level gives this value.
    int Map(int value);
    // In order of first use.
    std::vector<int> UsedIds() const { return _counts.Keys(); }

private:
    int Cycle(int value);
    int CompleteTriple() const;

    Rule _rule;
    size_t _limit;
    Engine::OrderedMap<int, int> _counts;
    std::vector<int> _foldedValues;
};

}  // namespace Game
