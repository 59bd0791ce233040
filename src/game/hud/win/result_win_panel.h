// The four seconds of celebration after a win. It has no buttons, cannot be skipped, and closes itself.
#pragma once

#include <vector>

#include "framework/ui/panel_controller.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class ResultWinPanel final : public Quendel::PanelController {
public:
    static constexpr float kConfettiTime = 1;
    static constexpr float kDuration = 4;

    static ResultWinPanel& Build(Engine::Node& root);

    // Raised as the celebration ends, once the panel has begun to close; its listeners are then dropped.
    Engine::Event<> OnAnimationFinish;

    // A tap on the dimmer comes here.
    void Back() override {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override { PanelController::Back(); }
    Engine::Task<> Celebrate();

    std::vector<Engine::Ref<Engine::ParticleSystem>> _confettis;
    // Starts its clip by itself whenever the panel is switched on.
    Engine::Ref<Engine::Animator> _skeletonGraphic;
};

}  // namespace Game
