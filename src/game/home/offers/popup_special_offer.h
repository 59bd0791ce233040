// The popup of one timed offer: the pack's contents and price, the time left, and the purchase. The same popup serves
// the home screen and the levels; only at home does it show what the purchase granted.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"
#include "framework/helpers/list_pool.h"
#include "game/config/ids.h"
#include "game/config/records/reward_config.h"
#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
}

namespace Game {

class OfferData;
class RewardViewInf;
class ShopItemConfig;
class StoreModel;

class PopupSpecialOffer : public AnimatedPanelController {
public:
    // The popup of that offer: a starter pack for the beginner offers, and this plain one for the others.
    static Engine::Prefab Variant(IDs::Offer offer);
    // The offers that may greet the player at home, in the order in which they are to be seen.
    static const std::vector<IDs::Offer>& StartOfMenuOffers();

    IDs::Offer OfferType() const { return m_offerType; }
    Game::StoreModel& StoreModel() const;
    // Null until the offer has been activated once.
    Game::OfferData* OfferData() const;
    std::string_view TrackerString() const;
    // The first pack of the offer's row; null when there is none.
    virtual const Game::ShopItemConfig* ShopItemConfig() const;

    void BtnBuy_Pressed();

    explicit PopupSpecialOffer(IDs::Offer offer) : m_offerType(offer) {}

protected:
    void Init() override;
    void OnEnable() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override;
    virtual void LoadOfferContents();

    // For the layouts.
    void BuildContents(Engine::Node& card, Engine::Node& actions);

    IDs::Offer m_offerType;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::Label> m_txtPrice;
    Engine::Ref<Engine::Label> m_txtCoinValue;
    // Its parent is the timer group.
    Engine::Ref<Engine::Label> m_txtDuration;
    Quendel::ComponentExtension::Pool<RewardViewInf> m_rewardViewInfs;
    const Game::ShopItemConfig* m_shopItemConfig = nullptr;
    double _startTime = 0;

private:
    Engine::Task<> CountDown();
};

// The starter pack, whose contents fill a row of four and a second row below it.
class PopupStarterPackOffer final : public PopupSpecialOffer {
public:
    explicit PopupStarterPackOffer(IDs::Offer offer) : PopupSpecialOffer(offer) {}

protected:
    void Init() override;
    void LoadOfferContents() override;

private:
    friend class PopupSpecialOffer;

    Quendel::ComponentExtension::Pool<RewardViewInf> _bottomRewardViews;
};

}  // namespace Game
