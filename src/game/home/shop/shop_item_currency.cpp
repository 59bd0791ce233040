/*
 * Fills a coin pack's card from its config and sells the pack: a tap goes to ShopPurchase::Buy,
 * whose callback shows the rewards and checks availability again.
 */
#include "game/home/shop/shop_item_currency.h"

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "game/home/shop/shop_purchase.h"

namespace Game {

void ShopItemCurrency::OnStart() {
    if (!CheckAvailable()) return;
    m_txtPrice->SetText(PriceText());
    const auto rewards = m_shopItemConfig->GetRewards();
    // Only the first reward's value is shown; an empty list leaves the text as it was built.
    if (!rewards.empty()) m_txtCoinValue->SetText(Engine::ToText(rewards.front().value));
    m_btnBuy->onClick.Add(this, &ShopItemCurrency::BtnBuy_Pressed);
}

void ShopItemCurrency::BtnBuy_Pressed() {
    if (m_shopItemConfig == nullptr) return;
    ShopPurchase::Buy(*m_shopItemConfig, *this,
                      [this](const std::vector<RewardConfig>& rewards) { OnPurchased(rewards); });
}

void ShopItemCurrency::OnPurchased(const std::vector<RewardConfig>& rewards) {
    ShopPurchase::Show(rewards, GetNode());
    CheckAvailable();
}

}  // namespace Game
