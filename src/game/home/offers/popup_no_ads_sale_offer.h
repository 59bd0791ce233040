// The first sale of ad removal: a simpler popup than the other offers, which sends no purchase records of its own.
#pragma once

#include <optional>

#include "framework/helpers/list_pool.h"
#include "framework/ui/buttons/simple_rich_text_button.h"
#include "framework/ui/panel_controller.h"
#include "game/config/ids.h"
#include "game/config/remote/special_offers_config.h"

namespace Engine {
class Label;
}

namespace Game {

class OfferData;
class RewardModel;
class RewardViewInf;
class ShopItemConfig;
class StoreModel;

class PopupNoAdsSaleOffer final : public Quendel::PanelController {
public:
    static constexpr IDs::Offer kOffer = IDs::Offer::OFFER_ADS_SALE_1;

    static PopupNoAdsSaleOffer& Build(Engine::Node& root);

    Game::RewardModel& RewardModel() const;
    Game::StoreModel& StoreModel() const;
    Game::OfferData* OfferData() const;
    std::optional<Game::OfferConfig> OfferConfig() const;
    const Game::ShopItemConfig* ShopItemConfig() const;

    void BtnBuy_Pressed();

private:
    void Init() override;
    void OnEnable() override;
    void AfterShowing() override;
    Engine::Task<> CountDown();

    Quendel::ComponentExtension::Pool<RewardViewInf> m_rewardViewInfs;
    Engine::Ref<Engine::Label> m_txtCoin;
    Engine::Ref<Quendel::SimpleRichTextButton> m_btnBuy;
    // Its parent is the timer group.
    Engine::Ref<Engine::Label> m_txtTime;
};

}  // namespace Game
