// A purchase card for a pack of coins.
#pragma once

#include "game/home/shop/ab_test_shop_item.h"

namespace Game {

class ShopItemCurrency final : public ABTestShopItem {
public:
    // A card under `parent` with the pack's picture.
    static ShopItemCurrency& Create(Engine::Node& parent, std::string name, int packId, Engine::Sprite picture);

    using ABTestShopItem::ABTestShopItem;

    void BtnBuy_Pressed();

private:
    void OnStart() override;
    void OnPurchased(const std::vector<RewardConfig>& rewards);

    Engine::Ref<Engine::Label> m_txtCoinValue;
    Engine::Ref<Engine::Label> m_txtPrice;
    Engine::Ref<Engine::Button> m_btnBuy;
};

}  // namespace Game
