// Ends a lost level for good. As it shows, it books the loss: the reports, the play result, a life and the win
// streak. The player then tries again, or goes home; either may first see an interstitial.
#pragma once

#include <vector>

#include "framework/ui/panel_template.h"
#include "game/kit/animated_panel_controller.h"
#include "game/level/game_action_type.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game {

class OutOfLivePanel;
class PowerUpButton;

class ResultFailPanel final : public AnimatedPanelController {
public:
    static ResultFailPanel& Build(Engine::Node& root);

    // Shows the lose interstitial when its rule allows, then raises `type` and closes.
    void CheckInterstitialAndProceedGameAction(GameActionType type);

private:
    void Init() override;
    void BeforeShowing() override;
    void BtnBack_Pressed() override;
    void OnTryAgainButtonClicked();
    void Proceed(GameActionType type);

    Engine::Ref<Engine::Button> _tryAgainButton;
    // What the loss cost: a broken heart and "-1", or nothing while lives are unlimited.
    Engine::Ref<Engine::Image> _heart;
    Engine::Ref<Engine::Node> _lifeTaken;
    Engine::Ref<Engine::Label> _description;
    // The power-ups to pick for the next attempt.
    std::vector<Engine::Ref<PowerUpButton>> _powerUpButtons;
    Quendel::PanelTemplate<OutOfLivePanel> _outOfLivePanel;
    // Try again or home, once for each showing.
    bool _hasChosen = false;
};

}  // namespace Game
