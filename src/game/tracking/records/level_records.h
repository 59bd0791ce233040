// Analytics records: what happens in a level.
#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe.hpp>

#include "game/tracking/event_text.h"

namespace Game {

// Records for play within a level, in a broad form and a finer one, plus an event that is a name
// alone. LogEventLevelAnalysis takes the finer record and sends it only while that is switched on;
// the others go through LogEvent. The two large records have enums with the same names but with
// their enumerators in different orders, so a value is carried from one to the other by name and
// not by number.
struct Feature_LEVEL_TRACK {
    static constexpr std::string_view eventName = "level_track";

    // The underscore makes an identifier out of a digit. The numbers follow the position, so _1 is
    // 1 but _0 is 2, and 0 is NONE: a bool cast to this type would turn false into NONE, so pick
    // the enumerator by name.
    enum class IS_VIEW_ADS : int32_t { NONE, _1, _0 };
    BOOST_DESCRIBE_NESTED_ENUM(IS_VIEW_ADS, NONE, _1, _0)
    enum class ACTION_TYPE : int32_t { NONE, _action, _start, _end };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action, _start, _end)
    enum class IS_USE_BOOSTER : int32_t { NONE, _1, _0 };
    BOOST_DESCRIBE_NESTED_ENUM(IS_USE_BOOSTER, NONE, _1, _0)
    enum class RESULT : int32_t { NONE, _win, _lose };
    BOOST_DESCRIBE_NESTED_ENUM(RESULT, NONE, _win, _lose)
    enum class ACTION_NAME : int32_t { NONE, _revive, _start, _end, _surrender, _show_screen, _move_success };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _revive, _start, _end, _surrender, _show_screen, _move_success)

    EventText progress;
    EventText time_remaining;
    EventText mode;
    IS_VIEW_ADS is_view_ads{};
    EventText step;
    EventText revive_type;
    EventText duration;
    ACTION_TYPE action_type{};
    IS_USE_BOOSTER is_use_booster{};
    EventText revive_reason;
    RESULT result{};
    ACTION_NAME action_name{};
    EventText lose_reason;
    EventText level;
    EventText score;
    EventText ranking;
    EventText player_ranking;
    EventText level_ranking;
    EventText screen_name;
};
// Leaving a member out here still compiles, but it then stays hidden from code that reads the
// record through its description.
BOOST_DESCRIBE_STRUCT(Feature_LEVEL_TRACK, (),
                      (progress, time_remaining, mode, is_view_ads, step, revive_type, duration, action_type,
                       is_use_booster, revive_reason, result, action_name, lose_reason, level, score, ranking,
                       player_ranking, level_ranking, screen_name))

// The finer detail, for Tracker::LogEventLevelAnalysis.
struct Feature_LEVEL_ANALYSIS {
    static constexpr std::string_view eventName = "level_analysis";

    enum class ACTION_TYPE : int32_t { NONE, _start, _action, _end };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _start, _action, _end)
    enum class ACTION_NAME : int32_t {
        NONE,
        _start,
        _in_game_used_booster,
        _ingame_ad_reward,
        _end,
        _breakpoint,
        _revive,
        _surrender
    };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _start, _in_game_used_booster, _ingame_ad_reward, _end, _breakpoint,
                               _revive, _surrender)
    enum class PROGRESSION : int32_t { NONE, _100 };
    BOOST_DESCRIBE_NESTED_ENUM(PROGRESSION, NONE, _100)
    enum class RESULT : int32_t { NONE, _lose, _win };
    // Here _lose is 1 and _win is 2, the reverse of Feature_LEVEL_TRACK: a cast of that record's
    // _win would arrive as _lose.
    BOOST_DESCRIBE_NESTED_ENUM(RESULT, NONE, _lose, _win)

    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    // EventText takes numbers as well as text, so a caller can write `.level = 12` directly.
    EventText level;
    EventText booster_name;
    EventText duration;
    EventText progression;
    EventText required_moves;
    EventText available_slot;
    EventText placement;
    RESULT result{};
    EventText difficulty_point_type;
};
BOOST_DESCRIBE_STRUCT(Feature_LEVEL_ANALYSIS, (),
                      (action_type, action_name, level, booster_name, duration, progression, required_moves,
                       available_slot, placement, result, difficulty_point_type))

struct Feature_PLAYABLE_LEVEL {
    static constexpr std::string_view eventName = "playable_level";
};
BOOST_DESCRIBE_STRUCT(Feature_PLAYABLE_LEVEL, (), ())

}  // namespace Game
