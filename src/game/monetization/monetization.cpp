/*
 * Gives each component a child node of its own under `parent`.
 */
#include "game/monetization/monetization.h"

#include "engine/scene/node.h"
#include "game/monetization/ads_manager.h"
#include "game/monetization/game_notification.h"
#include "sdk/ad_providers/nobrin_ad_max_master.h"
#include "sdk/attribution/nobrin_adjust.h"

namespace Game::Monetization {

void BuildObjects(Engine::Node& parent) {
    // The analytics start-up calls its Init.
    parent.AddChild("NobrinAd_MaxMaster").Add<Nobrin::Advertisement::Max::NobrinAd_MaxMaster>();
    // Code that asks for ads must run after this, as `AdsManager::Instance()` throws without it.
    parent.AddChild("AdsManager").Add<AdsManager>();
    parent.AddChild("NobrinAdjust").Add<Nobrin::NobrinAdjust>();
    // Needs no call from here: its own OnStart sets the notifications manager up.
    parent.AddChild("GameNotification").Add<GameNotification>();
}

}  // namespace Game::Monetization
