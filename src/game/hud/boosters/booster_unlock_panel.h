// Presents a booster at the level that unlocks it.
#pragma once

#include <vector>

#include "game/hud/boosters/booster_pairs.h"
#include "game/kit/animated_panel_controller.h"

namespace Game {

class BoosterUnlockPanel final : public AnimatedPanelController {
public:
    static BoosterUnlockPanel& Build(Engine::Node& root);

    // Raised as the panel goes back; its listeners are then dropped.
    Engine::Event<IDs::Booster> OnUnlockPanelClosed;

    void SetBoosterType(IDs::Booster type);
    void Back() override;

private:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BeforeHiding() override;
    void OnClaimButtonClicked() { BtnBack_Pressed(); }

    Engine::Ref<Engine::Button> _claimButton;
    std::vector<BoosterObjectPair<Engine::Ref<Engine::Node>>> _boosterGroups;
    IDs::Booster _currentType{};
    Engine::Flow _autoPlayClaim;
};

}  // namespace Game
