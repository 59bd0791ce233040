// The pause popup of a level: the game's clock stands still while it is up. It holds the sound and vibration switches,
// resumes, or asks whether to quit the level, which costs a life.
#pragma once

#include "framework/ui/panel_template.h"
#include "game/kit/animated_panel_controller.h"

namespace Game {

class SwitchToggle;
class WarningPanel;

class PausePanel final : public AnimatedPanelController {
public:
    static PausePanel& Build(Engine::Node& root);

    // The quit that the warning confirms.
    void QuitLevel();

private:
    void Init() override;
    void BeforeShowing() override;
    void AfterHiding() override;

    void OnMusicSwitchToggledCallback(bool isOn);
    void OnSoundSwitchToggledCallback(bool isOn);
    void OnVibrationwitchToggledCallback(bool isOn);
    void OnResumeButtonClicked();
    void OnHomeButtonClicked();

    Engine::Ref<SwitchToggle> _musicSwitchToggle;
    Engine::Ref<SwitchToggle> _soundSwitchToggle;
    Engine::Ref<SwitchToggle> _vibrateSwitchToggle;
    Engine::Ref<Engine::Button> _resumeButton;
    Engine::Ref<Engine::Button> _homeButton;
    Quendel::PanelTemplate<WarningPanel> _warningPanel;
};

}  // namespace Game
