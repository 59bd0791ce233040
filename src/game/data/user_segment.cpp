/*
 * Picks a segment from a campaign's name, and looks up the configuration row of a segmented
 * player.
 */
#include "game/data/user_segment.h"

#include "engine/core/strings.h"
#include "game/data/data_manager.h"

namespace Game::UserSegment {

int FromCampaign(std::string_view campaignName) {
    const std::string name = Engine::Strings::ToUpper(campaignName);
    const auto has = [&](std::string_view part) { return Engine::Strings::Contains(name, part); };
    // The order decides: GG_BLENDED_US is kGgHybrid, while GG_BLENDED_BR falls through to
    // kBlended. A name that matches nothing ends as kAds.
    if (has("GG") && !has("BR") && !has("MX")) return kGgHybrid;
    if (has("BLENDED") || has("HYBRID") || has("BLD")) return kBlended;
    return has("IAP") ? kIap : kAds;
}

std::optional<UserSegmentConfig> ActiveConfig() {
    const LocalDataManager& local = DataManager::Local();
    return local.IsUserSegmented() ? local.CurrentUserSegmentConfig() : std::nullopt;
}

}  // namespace Game::UserSegment
