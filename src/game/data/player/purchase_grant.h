// What a payment grants, as the screen that asked for the purchase had it.
#pragma once

#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "game/config/ids.h"

namespace Game {

struct PurchaseGrant {
    int shopItemId = 0;
    // Bought through this offer, which records the purchase; its grants are named "iap".
    std::optional<IDs::Offer> offer;
    // Where analytics say the goods came from.
    std::string placement = "_shop";
    // The piggy bank pays out what it holds, not an item's rewards.
    bool piggyBank = false;
    // Reports the success to the purchase analytics.
    bool tracked = true;
};
BOOST_DESCRIBE_STRUCT(PurchaseGrant, (), (shopItemId, offer, placement, piggyBank, tracked))

}  // namespace Game
