#include "game/monetization/monetization.h"

#include "engine/scene/node.h"
#include "game/monetization/ads_manager.h"

namespace Game::Monetization {

void BuildObjects(Engine::Node& parent) {
    parent.AddChild("AdsManager").Add<AdsManager>();
}

}  // namespace Game::Monetization
