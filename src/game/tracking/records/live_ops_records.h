// Analytics records: what the player does in the live-ops features.
#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe.hpp>

#include "game/tracking/event_text.h"

namespace Game {

// For Tracker::LogEventLiveOps.
struct Feature_EVENTS_TRACK {
    // This string is set apart from the struct's name and differs from it, so renaming the struct
    // leaves the event's name as it is.
    static constexpr std::string_view eventName = "events_liveops_track";

    enum class ACTION_NAME : int32_t {
        NONE,
        _claim_reward,
        _close,
        _in,
        _out,
        _impression,
        _completed_milestone,
        _joined
    };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _claim_reward, _close, _in, _out, _impression, _completed_milestone,
                               _joined)

    ACTION_NAME action_name{};
    EventText event_liveops_name;
    // A plain number has no unset state: a record that does not fill it in holds 0, as those built
    // by LogEventLiveOpsRewards do.
    int32_t is_qualified = 0;
    EventText view_from;
    // LogEventLiveOps overwrites this, so callers need not fill it in; a record given to LogEvent
    // directly keeps its own.
    EventText config_id;
    EventText progress_time;
    EventText event_duration;
    EventText value;
    EventText type;
    EventText attempt_number;
    EventText reward_amount;
    EventText placement;
    EventText placement_id;
    EventText reward_name;
    EventText reward_value;
    EventText point;
};
BOOST_DESCRIBE_STRUCT(Feature_EVENTS_TRACK, (),
                      (action_name, event_liveops_name, is_qualified, view_from, config_id, progress_time,
                       event_duration, value, type, attempt_number, reward_amount, placement, placement_id, reward_name,
                       reward_value, point))

}  // namespace Game
