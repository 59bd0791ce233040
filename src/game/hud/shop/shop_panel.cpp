/*
 * Ties the coin balance and the reward listener to the life of the panel. The balance comes up
 * after the panel has been shown and goes when it is disabled; rewards claimed in between clear
 * the level's panels through the director.
 */
#include "game/hud/shop/shop_panel.h"

#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/level/game_director.h"

namespace Game {

void ShopPanel::OnEnable() {
    AnimatedPanelController::OnEnable();
    _blocks.Refresh();
    Quendel::EventDispatcher::AddListener(this, &ShopPanel::OnRewardsClaimedEvent);
}

void ShopPanel::OnDisable() {
    AnimatedPanelController::OnDisable();
    // This also runs when the panel is disabled before AfterShowing, so a call with false may come
    // without an earlier one with true.
    ToggleCoinView(false);
    Quendel::EventDispatcher::RemoveListener(this, &ShopPanel::OnRewardsClaimedEvent);
}

void ShopPanel::AfterShowing() {
    AnimatedPanelController::AfterShowing();
    ToggleCoinView(true);
}

void ShopPanel::ToggleCoinView(bool enable) {
    // Over a popup that asks for coins, whose balance stands above the dimmer: this one is enough.
    if (const auto director = GameDirector::Instance()) director->HoldDownCoinView(enable);
    _coinAmountText->GetNode().Parent()->SetActive(enable);
    if (enable) _coinAmountText->SetText(Engine::ToText(DataManager::Local().CurrentCoins()));
}

void ShopPanel::OnRewardsClaimedEvent(const ClaimRewardsEvent& /*event*/) {
    if (const auto director = GameDirector::Instance()) director->ClearAllIngamePanels();
}

}  // namespace Game
