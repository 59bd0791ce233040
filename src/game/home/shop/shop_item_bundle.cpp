/*
 * Fills a bundle card from its shop item and handles its purchase. OnStart checks availability,
 * writes the texts, lets Refresh reveal the cells of the rewards the item holds, and binds the buy
 * button. A purchase comes back through OnPurchased, which shows the rewards, tells listeners and
 * checks availability again. The extended card adds power-ups to the same steps.
 */
#include "game/home/shop/shop_item_bundle.h"

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/shop/shop_purchase.h"

namespace Game {

void ShopItemBundle::OnEnable() {
    CheckAvailable();
}

void ShopItemBundle::OnStart() {
    // Has to come before PriceText and the name, which dereference the item that this check loads.
    if (!CheckAvailable()) return;
    m_txtPrice->SetText(PriceText());
    if (m_txtName) m_txtName->SetText(m_shopItemConfig->name);
    Refresh();
    m_btnBuy->onClick.Add(this, &ShopItemBundle::BtnBuy_Pressed);
    // The texts and the visible cells have just changed, so the layout is rebuilt last to measure
    // the final contents.
    Engine::Layout::Rebuild(GetNode());
}

// Hides the optional cells first and then shows those with a reward, so a repeated call leaves no
// cell from an earlier item.
void ShopItemBundle::Refresh() {
    if (m_shopItemConfig == nullptr) return;
    if (m_infiniteTimeGroup) m_infiniteTimeGroup->SetActive(false);
    for (const auto& [type, text] : m_txtBoosterAmount) {
        text->GetNode().Parent()->SetActive(false);
    }
    for (const RewardConfig& reward : m_shopItemConfig->GetRewards()) {
        ShowReward(reward);
    }
}

// Returns true only if the reward found a place on the card; the extended card relies on this to
// try its own cells next.
bool ShopItemBundle::ShowReward(const RewardConfig& reward) {
    switch (reward.type) {
        case IDs::RwType::r_NoAds: return false;
        case IDs::RwType::r_InfDuration:
            if (reward.id != int(IDs::InfDuration::inf_Live)) return false;
            // The value is in seconds, so 7200 reads "2h".
            if (m_infiniteLiveTimeText) m_infiniteLiveTimeText->SetText(Engine::Format("{0}h", reward.value / 3600));
            if (m_infiniteTimeGroup) m_infiniteTimeGroup->SetActive(true);
            return true;
        case IDs::RwType::r_Currency:
            if (reward.id != int(IDs::Currency::c_Coin) || !m_txtCoinValue) return false;
            m_txtCoinValue->SetText(Engine::ToText(reward.value));
            return true;
        case IDs::RwType::r_Booster:
            for (const auto& [type, text] : m_txtBoosterAmount) {
                if (int(type) != reward.id) continue;
                text->SetText(Engine::Format("x{0}", reward.value));
                text->GetNode().Parent()->SetActive(true);
                return true;
            }
            return false;
        default: return false;
    }
}

void ShopItemBundle::BtnBuy_Pressed() {
    if (m_shopItemConfig == nullptr) return;
    ShopPurchase::Buy(*m_shopItemConfig, *this,
                      [this](const std::vector<RewardConfig>& rewards) { OnPurchased(rewards); });
}

// The availability check stays last because it may deactivate the card, whose node the showcase is
// given first.
void ShopItemBundle::OnPurchased(const std::vector<RewardConfig>& rewards) {
    ShopPurchase::Show(rewards, GetNode());
    onPurchaseSuccess.Raise(rewards);
    Quendel::EventDispatcher::Raise(SpecialOfferUpdatedEvent{});
    CheckAvailable();
}

void ShopItemBundleExtended::Refresh() {
    // Hiding comes before the base pass; done afterwards, it would hide again any power-up cell
    // that the pass had revealed.
    for (const auto& [type, text] : m_txtPowerUpAmount) {
        text->GetNode().Parent()->SetActive(false);
    }
    ShopItemBundle::Refresh();
}

bool ShopItemBundleExtended::ShowReward(const RewardConfig& reward) {
    if (ShopItemBundle::ShowReward(reward)) return true;
    if (reward.type != IDs::RwType::r_PowerUp) return false;
    for (const auto& [type, text] : m_txtPowerUpAmount) {
        if (int(type) != reward.id) continue;
        text->SetText(Engine::Format("x{0}", reward.value));
        text->GetNode().Parent()->SetActive(true);
        return true;
    }
    return false;
}

}  // namespace Game
