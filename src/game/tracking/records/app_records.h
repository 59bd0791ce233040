// Analytics records: how the player gets to the game and moves about in it.
#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe.hpp>

#include "game/tracking/event_text.h"

namespace Game {

// Plain records that callers fill in and hand to the Tracker functions, which pass them on as an
// AnalyticsEvent. The event's name stands in `eventName`, apart from the parameters, and the
// Boost.Describe line after each struct lists those parameters so that generic code can walk them
// by name. A member added to a struct must go into its list as well, or such code does not see it.
struct Feature_UI_TRACK {
    static constexpr std::string_view eventName = "ui_track";

    enum class ACTION_TYPE : int32_t { NONE, _action };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)
    enum class ACTION_NAME : int32_t { NONE, _click };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _click)

    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    EventText placement;
    EventText button_name;
};
BOOST_DESCRIBE_STRUCT(Feature_UI_TRACK, (), (action_type, action_name, placement, button_name))

struct Feature_LOADING_SCREEN {
    static constexpr std::string_view eventName = "loading_screen";

    // NONE comes first and so is 0, the value that `{}` gives the member below: a record whose
    // action was not filled in holds NONE.
    enum class ACTION_NAME : int32_t { NONE, _start, _end };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _start, _end)

    ACTION_NAME action_name{};
    EventText duration;
};
BOOST_DESCRIBE_STRUCT(Feature_LOADING_SCREEN, (), (action_name, duration))

// For Tracker::LogEventScreenTracking.
struct Feature_SCREEN_TRACK {
    static constexpr std::string_view eventName = "screen_track";

    EventText screen_name;
};
BOOST_DESCRIBE_STRUCT(Feature_SCREEN_TRACK, (), (screen_name))

struct Feature_AUDIENCE_TRACK {
    static constexpr std::string_view eventName = "audience_track";

    enum class ACTION_NAME : int32_t { NONE, _start, _switch };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _start, _switch)

    ACTION_NAME action_name{};
    EventText campaign_name;
    EventText audience_name;
};
BOOST_DESCRIBE_STRUCT(Feature_AUDIENCE_TRACK, (), (action_name, campaign_name, audience_name))

struct Feature_SESSION_START {
    static constexpr std::string_view eventName = "session_start";
};
// An empty list still makes this a described type, one with no members.
BOOST_DESCRIBE_STRUCT(Feature_SESSION_START, (), ())

struct Feature_APP_REMOVE {
    static constexpr std::string_view eventName = "app_remove";
};
BOOST_DESCRIBE_STRUCT(Feature_APP_REMOVE, (), ())

}  // namespace Game
