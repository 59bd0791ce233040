// The amounts of an attribute or a modifier, one for each value index, and sums of such lists.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ordered_map.h"

namespace Quendel::RPGBase {

using ValueList = std::vector<float>;
using ValueListsById = Engine::OrderedMap<int32_t, ValueList>;

// Element by element. The shorter list counts as padded with zeros.
void AddInto(ValueList& sum, const ValueList& values);
void SubtractFrom(ValueList& sum, const ValueList& values);

}  // namespace Quendel::RPGBase
