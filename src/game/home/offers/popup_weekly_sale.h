// The weekly sale: bronze, silver and gold packs side by side, each with a limit for the week, and the time left.
#pragma once

#include <optional>

#include "framework/ui/panel_controller.h"
#include "game/config/remote/special_offers_config.h"

namespace Game {

class OfferData;
class StoreModel;
class WeeklyPackView;

class PopupWeeklySale final : public Quendel::PanelController {
public:
    static PopupWeeklySale& Build(Engine::Node& root);

    Game::StoreModel& StoreModel() const;
    Game::OfferData* OfferData() const;
    std::optional<Game::OfferConfig> OfferConfig() const;

    void InitWeeklyPacks();

private:
    void Init() override;
    void OnEnable() override;
    Engine::Task<> CountDown();

    Engine::Ref<WeeklyPackView> m_weeklyGoldPackView;
    Engine::Ref<WeeklyPackView> m_weeklySilverPackView;
    Engine::Ref<WeeklyPackView> m_weeklyBronzePackView;
};

}  // namespace Game
