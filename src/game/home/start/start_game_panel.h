// The popup that Play opens: the level about to be played, the player's win streak out of three, and the power-ups to
// pick for it. Its start button starts the level, or opens the lives purchase when no life is left.
#pragma once

#include <vector>

#include "engine/task/task.h"
#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Button;
class GreyEffect;
class Label;
}  // namespace Engine

namespace Quendel {
class SectionedProgressBar;
}

namespace Game {

class PowerUpButton;

class StartGamePanel final : public AnimatedPanelController {
public:
    static StartGamePanel& Build(Engine::Node& root);

    void Refresh();
    void StartGame();

    Engine::Label& Title() const { return *_title; }
    Engine::Label& WinStreakText() const { return *_winStreakText; }
    const std::vector<Engine::Ref<PowerUpButton>>& PowerUpButtons() const { return _powerUpButtons; }

protected:
    void OnCreate() override;
    void BeforeShowing() override;
    void AfterShowing() override;

private:
    void OnStartButtonClick() { StartGame(); }
    Engine::Task<> AutoStart();

    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::GreyEffect> _winStreakEffect;
    Engine::Ref<Engine::Node> _winStreakLockGroup;
    Engine::Ref<Engine::Label> _winStreakText;
    Engine::Ref<Quendel::SectionedProgressBar> _winStreakProgressBar;
    Engine::Ref<Engine::Node> _winStreakBubblesGroup;
    std::vector<Engine::Ref<PowerUpButton>> _powerUpButtons;
};

}  // namespace Game
