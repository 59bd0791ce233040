// The shop's shelves, shared by the home shop and the level's shop: remove-ads, the starter bundle, the bundles, and
// the coin packs with the free gift. Three of the blocks come and go with what the player owns.
#pragma once

#include "engine/scene/node.h"

namespace Game {

struct ShopBlocks {
    // Fills `column` with every block, `width` wide.
    static ShopBlocks Build(Engine::Node& column, float width, bool withBundles);

    // Remove-ads only until it is bought, the starter bundle until any starter pack is, the gift outside the test
    // version of the purchase packs.
    void Refresh() const;

    Engine::Ref<Engine::Node> removeAdsGroup;
    Engine::Ref<Engine::Node> startBundleObject;
    Engine::Ref<Engine::Node> freeRewardObject;
};

}  // namespace Game
