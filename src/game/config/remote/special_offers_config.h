// The special offers: what each sells, and when it may come up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/config/ids.h"

namespace Game {

// Times are in seconds. A duration or a limit of 0 or less means that there is none.
struct OfferConfig {
    IDs::Offer id{};
    std::vector<int32_t> shopItemIds;
    std::vector<int32_t> shopItemIdsABTest;
    int32_t levelUnlock = 0;
    // The fewest days played.
    int32_t startShowingDay = 0;
    int32_t duration = 0;
    int32_t cooldown = 0;
    // Never activated automatically.
    bool manualActive = false;
    int32_t activationLimit = 0;
    int32_t buyLimit = 0;
    // Within one activation.
    int32_t sessionBuyLimit = 0;
    // English day names. An activation runs from the earliest of them to the latest, whatever the duration.
    std::vector<std::string> daysOfWeek;
    bool enabled = false;
    int32_t autoShowAfterSession = 0;
    int32_t autoShowAfterStart = 0;
    int32_t autoShowAfterHome = 0;

    // Whichever of the two lists the purchase-pack test calls for now.
    const std::vector<int32_t>& ShopItemIds() const;
    // None when the offer is not tied to days. A name that is no day is logged and makes the list empty, so that the
    // offer activates on no day at all.
    std::optional<std::vector<Engine::DayOfWeek>> DaysOfWeek() const;
};
BOOST_DESCRIBE_STRUCT(OfferConfig, (),
                      (id, shopItemIds, shopItemIdsABTest, levelUnlock, startShowingDay, duration, cooldown,
                       manualActive, activationLimit, buyLimit, sessionBuyLimit, daysOfWeek, enabled,
                       autoShowAfterSession, autoShowAfterStart, autoShowAfterHome))

struct SpecialOffersConfig {
    std::vector<OfferConfig> offers;

    std::optional<OfferConfig> GetOffer(IDs::Offer id) const;
};
BOOST_DESCRIBE_STRUCT(SpecialOffersConfig, (), (offers))

}  // namespace Game
