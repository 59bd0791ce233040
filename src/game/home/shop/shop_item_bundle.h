// A purchase card for a bundle of coins, boosters and unlimited lives. It is sold in the home shop, in the level's
// shop and as a fail offer; `onPurchaseSuccess` carries what the purchase actually granted.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/config/ids.h"
#include "game/config/records/reward_config.h"
#include "game/home/shop/ab_test_shop_item.h"

namespace Game {

struct ShopCardLook {
    float width = 880;
    // Shown beside the item's name.
    Engine::Sprite picture;
};

class ShopItemBundle : public ABTestShopItem {
public:
    using Look = ShopCardLook;

    struct BoosterAmountText {
        IDs::Booster type;
        Engine::Ref<Engine::Label> text;
    };

    // A card under `parent` that sells the item with that id, or `abTestPackId` under the test version.
    static ShopItemBundle& Create(Engine::Node& parent, std::string name, int packId, int abTestPackId = 0,
                                  const Look& look = {});

    using ABTestShopItem::ABTestShopItem;

    Engine::Event<const std::vector<RewardConfig>&> onPurchaseSuccess;

    virtual void Refresh();
    void BtnBuy_Pressed();

protected:
    void OnEnable() override;
    void OnStart() override;
    // Fills the card's parts that show an amount of one reward; false for a reward that none shows.
    virtual bool ShowReward(const RewardConfig& reward);
    void OnPurchased(const std::vector<RewardConfig>& rewards);
    // The look of both kinds of card; `grid` is where the contents go.
    template <class Card>
    static Card& Lay(Engine::Node& parent, std::string name, int packId, int abTestPackId, const Look& look,
                     Engine::Node*& grid);

    Engine::Ref<Engine::Label> m_txtPrice;
    Engine::Ref<Engine::Label> m_txtCoinValue;
    std::vector<BoosterAmountText> m_txtBoosterAmount;
    Engine::Ref<Engine::Node> m_infiniteTimeGroup;
    Engine::Ref<Engine::Label> m_infiniteLiveTimeText;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::Label> m_txtName;
};

// The same card, which also shows power-ups.
class ShopItemBundleExtended final : public ShopItemBundle {
public:
    struct PowerUpAmountText {
        IDs::PowerUp type;
        Engine::Ref<Engine::Label> text;
    };

    static ShopItemBundleExtended& Create(Engine::Node& parent, std::string name, int packId, int abTestPackId = 0,
                                          const Look& look = {});

    using ShopItemBundle::ShopItemBundle;

    void Refresh() override;

private:
    bool ShowReward(const RewardConfig& reward) override;

    std::vector<PowerUpAmountText> m_txtPowerUpAmount;
};

}  // namespace Game
