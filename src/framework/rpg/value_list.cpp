/*
 * Adds or subtracts lists in place through one shared helper.
 */
#include "framework/rpg/value_list.h"

#include <algorithm>
#include <functional>

namespace Quendel::RPGBase {
namespace {

template <class Operation>
void Combine(ValueList& sum, const ValueList& values, Operation operation) {
    // Growing first matters because transform stops at the shorter range: {1} minus {2, 3} becomes
    // {1, 0} and then {-1, -3}.
    sum.resize(std::max(sum.size(), values.size()));
    std::ranges::transform(sum, values, sum.begin(), operation);
}

}  // namespace

void AddInto(ValueList& sum, const ValueList& values) {
    Combine(sum, values, std::plus());
}

void SubtractFrom(ValueList& sum, const ValueList& values) {
    Combine(sum, values, std::minus());
}

}  // namespace Quendel::RPGBase
