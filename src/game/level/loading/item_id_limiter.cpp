/*
 * Counts the items given to each id and, once the limit of distinct ids is reached, sends new
 * values to ids already in use.
 */
#include "game/level/loading/item_id_limiter.h"

#include <algorithm>

#include "game/level/constant.h"

namespace Game {

ItemIdLimiter::ItemIdLimiter(Rule rule, int maxUniqueIds)
    : _rule(rule), _limit(size_t(maxUniqueIds >= 1 ? maxUniqueIds : Constant::BASE_MAX_NUMBER_OF_UNIQUE_IDS)) {}

int ItemIdLimiter::Map(int value) {
    int id = value;
    if (!_counts.contains(value) && _counts.size() >= _limit) {
        // Either rule returns an id that is already counted, so the map never outgrows the limit.
        id = _rule == Rule::Cycle ? Cycle(value) : CompleteTriple();
    }
    ++_counts[id];
    return id;
}

int ItemIdLimiter::Cycle(int value) {
    // With 5, 8 and 2 kept, a new 9 becomes 5 and a new 4 becomes 8; a later 9 is 5 again.
    const auto turn = size_t(std::ranges::find(_foldedValues, value) - _foldedValues.begin());
    if (turn == _foldedValues.size()) _foldedValues.push_back(value);
    return UsedIds()[turn % _limit];
}

int ItemIdLimiter::CompleteTriple() const {
    const auto leftOver = [](const auto& entry) { return entry.second % 3; };
    const auto nearest = std::ranges::max_element(_counts, {}, leftOver);
    // Counts of 4, 5 and 3 leave 1, 2 and 0, so the second id is taken. If all are multiples of
    // three, the least used id starts a new triple.
    if (leftOver(*nearest) > 0) return nearest->first;
    return std::ranges::min_element(_counts, {}, &std::pair<int, int>::second)->first;
}

}  // namespace Game
