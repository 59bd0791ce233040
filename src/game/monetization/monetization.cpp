#include "game/monetization/monetization.h"

#include "engine/scene/node.h"
#include "game/monetization/ads_manager.h"
#include "game/monetization/game_notification.h"
#include "sdk/attribution/nobrin_adjust.h"

namespace Game::Monetization {

void BuildObjects(Engine::Node& parent) {
    parent.AddChild("AdsManager").Add<AdsManager>();
    parent.AddChild("NobrinAdjust").Add<Nobrin::NobrinAdjust>();
    parent.AddChild("GameNotification").Add<GameNotification>();
}

}  // namespace Game::Monetization
