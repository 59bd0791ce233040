// The coin shop that opens in a level when the player is short of coins. A purchase closes it, and every panel
// over the level that is not locked, so the player is back where they were short.
#pragma once

#include "game/home/shop/shop_blocks.h"
#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
}

namespace Game {

struct ClaimRewardsEvent;

class ShopPanel final : public AnimatedPanelController {
public:
    static ShopPanel& Build(Engine::Node& root);

    void ToggleCoinView(bool enable);

private:
    void OnEnable() override;
    void OnDisable() override;
    void AfterShowing() override;
    void OnRewardsClaimedEvent(const ClaimRewardsEvent& event);

    ShopBlocks _blocks;
    Engine::Ref<Engine::Label> _coinAmountText;
};

}  // namespace Game
