// Analytics records: the shop, purchases and ads.
#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe.hpp>

#include "game/tracking/event_text.h"

namespace Game {

// Records for the shop, for purchases and for ads, all filled in by callers and sent through
// Tracker::LogEvent. The steps of a shop visit and of an ad share one record each and are told
// apart by `action_name`, while a purchase with its value has a record without any action. Members
// that a step has no use for are left at their defaults.
struct Feature_IAP_TRACK {
    static constexpr std::string_view eventName = "iap_track";

    // The numbers follow this order, in which _end (2) comes before _start (3), so they say
    // nothing about which happens first.
    enum class ACTION_TYPE : int32_t { NONE, _action, _end, _start };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action, _end, _start)
    enum class ACTION_NAME : int32_t {
        NONE,
        _show,
        _click_button_iap,
        _purchase_error,
        _end,
        _click_more,
        _purchase_success
    };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _show, _click_button_iap, _purchase_error, _end, _click_more,
                               _purchase_success)
    enum class PLACEMENT : int32_t { NONE, _home, _shop };
    BOOST_DESCRIBE_NESTED_ENUM(PLACEMENT, NONE, _home, _shop)

    EventText type_shop;
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    EventText duration;
    // An enum here, where other records have free text: a new place needs an enumerator, and its
    // entry in the list above, before it can be reported.
    PLACEMENT placement{};
    EventText product_id;
    EventText error_message;
    EventText view_from;
};
BOOST_DESCRIBE_STRUCT(Feature_IAP_TRACK, (),
                      (type_shop, action_type, action_name, duration, placement, product_id, error_message, view_from))

struct Feature_IN_APP_PURCHASE {
    static constexpr std::string_view eventName = "in_app_purchase";

    EventText product_id;
    EventText event_value_in_usd;
};
BOOST_DESCRIBE_STRUCT(Feature_IN_APP_PURCHASE, (), (product_id, event_value_in_usd))

// The ad layer sends events of this name by itself.
struct Feature_AD_TRACK {
    static constexpr std::string_view eventName = "ad_track";

    enum class ACTION_NAME : int32_t { NONE, _request, _load, _load_fail, _show, _show_fail, _click };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _request, _load, _load_fail, _show, _show_fail, _click)

    EventText network_error_info;
    EventText status_internet;
    EventText ad_unit_name;
    EventText mediation_error_info;
    EventText placement;
    EventText ad_platform;
    EventText ad_source;
    EventText ad_format;
    // Declared last, so in a designated initialiser the action comes after all the texts.
    ACTION_NAME action_name{};
};
BOOST_DESCRIBE_STRUCT(Feature_AD_TRACK, (),
                      (network_error_info, status_internet, ad_unit_name, mediation_error_info, placement, ad_platform,
                       ad_source, ad_format, action_name))

}  // namespace Game
