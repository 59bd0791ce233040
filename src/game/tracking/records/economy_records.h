// Analytics records: what the player gains and spends.
#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe.hpp>

#include "game/tracking/event_text.h"

namespace Game {

// Coins.
struct Feature_HARD_CURRENCY {
    static constexpr std::string_view eventName = "hard_currency";

    enum class ACTION_NAME : int32_t { NONE, _in, _out };
    // An enumerator missing from this list would have no name for code that looks it up through
    // Boost.Describe, so a new one goes both here and into the enum.
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _in, _out)
    enum class ACTION_TYPE : int32_t { NONE, _action };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)

    EventText placement;
    EventText currency;
    // Designated initialisers must keep this order, which is not that of Feature_SOFT_CURRENCY:
    // here placement and currency come before the action, there after it.
    ACTION_NAME action_name{};
    ACTION_TYPE action_type{};
    EventText group_placement;
    EventText value;
};
BOOST_DESCRIBE_STRUCT(Feature_HARD_CURRENCY, (),
                      (placement, currency, action_name, action_type, group_placement, value))

// Lives.
struct Feature_SOFT_CURRENCY {
    static constexpr std::string_view eventName = "soft_currency";

    enum class ACTION_TYPE : int32_t { NONE, _action };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)
    enum class ACTION_NAME : int32_t { NONE, _in, _out };
    // The names and numbers match those of Feature_HARD_CURRENCY (_in is 1, _out is 2), but the
    // type is separate, so one record's action does not convert to the other's.
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _in, _out)

    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    EventText group_placement;
    EventText value;
    EventText placement;
    EventText currency;
};
BOOST_DESCRIBE_STRUCT(Feature_SOFT_CURRENCY, (),
                      (action_type, action_name, group_placement, value, placement, currency))

// Boosters and power-ups.
struct Feature_BOOSTER_TRACK {
    static constexpr std::string_view eventName = "booster_track";

    enum class ACTION_TYPE : int32_t { NONE, _action };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)
    enum class ACTION_NAME : int32_t { NONE, _in, _out };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _in, _out)

    EventText value;
    ACTION_TYPE action_type{};
    EventText booster_name;
    ACTION_NAME action_name{};
    EventText placement;
};
// This stands outside the struct but in the same namespace, where Boost.Describe looks for it.
BOOST_DESCRIBE_STRUCT(Feature_BOOSTER_TRACK, (), (value, action_type, booster_name, action_name, placement))

}  // namespace Game
