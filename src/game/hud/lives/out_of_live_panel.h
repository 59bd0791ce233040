// Offers a player with no life left, who wants to try a lost level again, to refill the lives: a refill replays the
// level at once, and backing out goes home.
#pragma once

#include "game/hud/lives/buy_live_panel.h"

namespace Game {

class OutOfLivePanel final : public BuyLivePanel {
public:
    static OutOfLivePanel& Build(Engine::Node& root);

private:
    void BeforeShowing() override;
    void BtnBack_Pressed() override;
    void RefillLives() override;
    std::string_view GroupPlacement() const override;
};

}  // namespace Game
