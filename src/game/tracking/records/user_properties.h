// A fact about the player or the device, which the analytics service attaches to every later event.
#pragma once

#include <cstdint>

#include <boost/describe.hpp>

#include "game/tracking/event_text.h"

namespace Game {

BOOST_DEFINE_FIXED_ENUM_CLASS(USER_PROPERTIES_TYPE, int32_t, unlock_level, hard_currency_current, soft_currency_current,
                              status_internet, monet_iap, monet_reward_impression, monet_inter_impression,
                              monet_iap_value, device_ram, device_chip, device_capacity, device_dpi, user_public_ip)

struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties{};
    EventText value;
};

}  // namespace Game
