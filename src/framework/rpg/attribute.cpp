/*
 * Computes what an attribute is worth at a level: a base plus capped growth since the unlock
 * level. GetValue answers for one index without changing anything, and the integer, boolean and
 * text forms are built on it. GetValues answers for the whole list and first writes set scalars
 * into the lists, so it changes the object.
 */
#include "framework/rpg/attribute.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "framework/helpers/math/numbers.h"

namespace Quendel::RPGBase {
namespace {

// The unlock level itself has no growth yet. Level 5 with an unlock at 3 and an increase of 2
// gives 4, or 3 under a cap of 3.
float Growth(int32_t level, float unlock, float increase, float cap) {
    const float growth = increase * (static_cast<float>(level) - (unlock > 0 ? unlock : 1));
    return cap > 0 ? std::min(growth, cap) : growth;
}

float ScalarOrElement(float scalar, const ValueList& list, int32_t index) {
    // A scalar other than 0 wins. The test for an empty list also keeps `size() - 1` below from
    // wrapping round.
    if (scalar != 0 || index < 0 || list.empty()) return scalar;
    return list[std::min(static_cast<size_t>(index), list.size() - 1)];
}

float ElementOrZero(const ValueList& list, size_t index) {
    return index < list.size() ? list[index] : 0;
}

std::string ToTwoPlaces(float value) {
    return Engine::ToText7(MathHelper::Round(value, 2));
}

void Overwrite(ValueList& list, float scalar) {
    if (scalar != 0) list = {scalar};
}

}  // namespace

float Attribute::GetValue(int32_t level, int32_t index) const {
    const float unlockLevel = ScalarOrElement(static_cast<float>(unlock), unlocks, index);
    // Level 0 needs its own test: with an unlock of 0 it would pass the second one and get a
    // negative growth.
    if (level == 0 || unlockLevel > static_cast<float>(level)) return 0;
    return ScalarOrElement(value, values, index) +
           Growth(level, unlockLevel, ScalarOrElement(increase, increases, index), ScalarOrElement(max, maxes, index));
}

ValueList Attribute::GetValues(int32_t level) {
    Overwrite(values, value);
    Overwrite(increases, increase);
    Overwrite(unlocks, static_cast<float>(unlock));
    Overwrite(maxes, max);

    // At least one element, so an attribute without any value still yields a 0.
    ValueList result(std::max<size_t>(values.size(), 1));
    if (level < 1) return result;
    for (size_t i = 0; i < values.size(); ++i) {
        // Lists shorter than `values` count as 0 past their end, whereas GetValue repeats their
        // last element.
        result[i] =
            values[i] + Growth(level, ElementOrZero(unlocks, i), ElementOrZero(increases, i), ElementOrZero(maxes, i));
    }
    return result;
}

int32_t Attribute::GetIntValue(int32_t level, int32_t valueIndex) const {
    return Engine::RoundToInt(GetValue(level, valueIndex));
}

bool Attribute::GetBoolValue(int32_t level, int32_t valueIndex) const {
    return GetValue(level, valueIndex) >= 1;
}

std::string Attribute::GetDescription(int32_t level, int32_t nextLevel, int32_t valueIndex) const {
    const float current = GetValue(level, valueIndex);
    const float next = GetValue(nextLevel, valueIndex);
    // An unchanged value is written unrounded and without a gain. While locked the current value
    // is 0, so the gain shown is the whole of the next one.
    if (next == current) return Engine::ToText7(current);
    return Engine::Format("{0} (<color=#299110>+{1}</color>)", ToTwoPlaces(current), ToTwoPlaces(next - current));
}

}  // namespace Quendel::RPGBase
