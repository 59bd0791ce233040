// The home screen's shop page: bundles, coin packs, remove-ads, the starter bundle and a free gift for an ad.
#pragma once

#include "game/home/shop/shop_blocks.h"
#include "game/home/snap_scroll_page.h"

namespace Game {

struct ClaimRewardsEvent;

class PageShop final : public SnapScrollPage {
public:
    // A page that fills `parent`.
    static PageShop& Build(Engine::Node& parent);

    void Show() override;
    void Hide() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardsClaimed(const ClaimRewardsEvent& event);

    ShopBlocks _blocks;
};

}  // namespace Game
