/*
 * Keeps no state of its own: each call asks the ad service afresh.
 */
#include "game/monetization/banner.h"

#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "sdk/core/ad_service.h"

namespace Game::Banner {
namespace {

bool IsShowing() {
    // The existence test comes first, since the second half goes through `Global()`.
    return Nobrin::IAdService::Exist() && Nobrin::IAdService::Global()->IsBannerShowing();
}

}  // namespace

bool WantsRoom() {
    return IsShowing() && !DataManager::Local().HasBoughtRemoveAds();
}

bool TakeDownFor(std::span<const RewardConfig> rewards) {
    // Both tests come before the hide, so false means that nothing was touched.
    if (!IsShowing() || !GrantsNoAds(rewards)) return false;
    Nobrin::IAdService::Global()->HideBanner();
    return true;
}

void SetSlotsActive(std::span<const Engine::Ref<Engine::Node>> slots, bool active) {
    for (const auto& slot : slots) {
        if (slot) slot->SetActive(active);
    }
}

}  // namespace Game::Banner
