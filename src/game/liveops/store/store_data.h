// The saved state of every special offer that has ever been activated.
#pragma once

#include <deque>
#include <vector>

#include "framework/data/store/j_object_data.h"
#include "game/config/ids.h"
#include "game/liveops/event_clock_data.h"

namespace Game {

// An offer whose `startAt` is 0 has no window, and is always inside it.
class OfferData final : public EventClockData {
public:
    IDs::Offer id{};
    int activations = 0;
    // Seconds until it may be activated again.
    int cooldown = 0;
    // Over all activations.
    int totalBuy = 0;
    // Set by each activation; the offer's controller may clear it.
    bool available = true;
    // Shop item ids, one for each purchase during this activation.
    std::vector<int> boughtItemsInSession;

    int CountBoughtItemInSession(int shopItemId) const;
};
BOOST_DESCRIBE_STRUCT(OfferData, (EventClockData),
                      (id, activations, cooldown, totalBuy, available, boughtItemsInSession))

class StoreData final : public Quendel::JObjectRecord<StoreData> {
public:
    // In order of first activation. A deque, so that an offer stays where it is while others are added.
    std::deque<OfferData> offers;
};
BOOST_DESCRIBE_STRUCT(StoreData, (), (offers))

}  // namespace Game
