#include "game/home/shop/shop_item_currency.h"

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "framework/services/purchases/iap_manager.h"
#include "game/home/shop/shop_purchase.h"

namespace Game {

void ShopItemCurrency::OnStart() {
    if (!CheckAvailable()) return;
    m_txtPrice->SetText(PriceText());
    const auto rewards = m_shopItemConfig->GetRewards();
    if (!rewards.empty()) m_txtCoinValue->SetText(Engine::ToText(rewards.front().value));
    m_btnBuy->onClick.Add(this, &ShopItemCurrency::BtnBuy_Pressed);
}

void ShopItemCurrency::BtnBuy_Pressed() {
    if (m_shopItemConfig == nullptr) return;
    ShopPurchase::TrackClick();
    Quendel::IAPManager::Instance().Purchase(
        m_shopItemConfig->PackId(), Engine::WhileAlive(this, [this](const Services::Product&) { OnPurchased(); }),
        Quendel::IAPManager::TrackIAPFailed);
}

void ShopItemCurrency::OnPurchased() {
    ShopPurchase::Grant(*m_shopItemConfig, GetNode());
    CheckAvailable();
}

}  // namespace Game
