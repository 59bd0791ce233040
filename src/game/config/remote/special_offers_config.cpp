/*
 * Chooses an offer's packs, reads its days and finds an offer by id. The A/B test is asked and the
 * day names are parsed on every call, so no result is kept.
 */
#include "game/config/remote/special_offers_config.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/config/ab_test_manager.h"
#include "game/config/remote/first_row.h"

namespace Game {

const std::vector<int32_t>& OfferConfig::ShopItemIds() const {
    // The reference points into this OfferConfig, so the offer must outlive it; keep the copy from
    // GetOffer in a variable first.
    return ABTestManager::Instance().EnableIapPacksABTestVersion().Value() ? shopItemIdsABTest : shopItemIds;
}

std::optional<std::vector<Engine::DayOfWeek>> OfferConfig::DaysOfWeek() const {
    if (daysOfWeek.empty()) return std::nullopt;
    std::vector<Engine::DayOfWeek> days;
    for (const std::string& name : daysOfWeek) {
        const auto day = Engine::ParseEnum<Engine::DayOfWeek>(name, /*ignoreCase=*/true);
        if (!day || !Engine::IsEnumDefined(*day)) {
            Engine::Log::Error("The offer {} names the unknown day \"{}\".", Engine::EnumName(id), name);
            // Drops the days already read: "Monday" followed by an unknown name gives no days, not
            // Monday alone.
            return std::vector<Engine::DayOfWeek>();
        }
        days.push_back(*day);
    }
    return days;
}

std::optional<OfferConfig> SpecialOffersConfig::GetOffer(IDs::Offer id) const {
    return FirstRow(offers, [&](const OfferConfig& offer) { return offer.id == id; });
}

}  // namespace Game
