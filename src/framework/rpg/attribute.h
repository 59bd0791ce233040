// One number of a levelled thing: its base value, the level that unlocks it and its growth with each level.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "framework/rpg/value_list.h"

namespace Quendel::RPGBase {

class Attribute {
public:
    // The value index that reads the scalar fields only.
    static constexpr int32_t kScalar = -1;

    int32_t id = 0;
    float value = 0;
    // 0 or less: from level 1.
    int32_t unlock = 0;
    float increase = 0;
    // Caps the growth, not the total. 0 or less: no cap.
    float max = 0;

    // The same for each value index. A list counts only while its scalar is 0.
    ValueList values;
    ValueList increases;
    ValueList unlocks;
    ValueList maxes;

    virtual ~Attribute() = default;

    // 0 while locked. An index past the end of a list reads its last element.
    virtual float GetValue(int32_t level, int32_t index) const;
    // First overwrites each list whose scalar is set. Knows no lock: below the unlock level the growth is negative.
    virtual ValueList GetValues(int32_t level);
    virtual int32_t GetIntValue(int32_t level, int32_t valueIndex) const;
    virtual bool GetBoolValue(int32_t level, int32_t valueIndex) const;
    // Rich text of the value and what it gains at `nextLevel`.
    virtual std::string GetDescription(int32_t level, int32_t nextLevel, int32_t valueIndex) const;

    BOOST_DESCRIBE_CLASS(Attribute, (), (id, value, unlock, increase, max, values, increases, unlocks, maxes), (), ())
};

}  // namespace Quendel::RPGBase
