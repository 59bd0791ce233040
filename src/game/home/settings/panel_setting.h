// The settings of the home screen: music, sounds and vibration, two entries that are not ready yet, and the links to
// help, the privacy policy and the terms of use.
#pragma once

#include "engine/ui/controls/button.h"
#include "framework/ui/panel_controller.h"

namespace Game {

class SwitchToggle;

class PanelSetting final : public Quendel::PanelController {
public:
    // The settings of the configuration that hold the three addresses.
    static constexpr char kSupportUrlKey[] = "SUPPORT_URL";
    static constexpr char kPrivacyPolicyUrlKey[] = "PRIVACY_POLICY_URL";
    static constexpr char kTermsOfUseUrlKey[] = "TERMS_OF_USE_URL";

    static PanelSetting& Build(Engine::Node& root);

    void OnMusicSwitchToggledCallback(bool isOn);
    void OnSoundSwitchToggledCallback(bool isOn);
    void OnVibrationwitchToggledCallback(bool isOn);
    void OnClickLanguageButton();
    void OnClickSaveButton();
    void OnClickHelpAndSupportButton();

private:
    void Init() override;
    void OnEnable() override;

    Engine::Ref<SwitchToggle> _musicSwitchToggle;
    Engine::Ref<SwitchToggle> _soundSwitchToggle;
    Engine::Ref<SwitchToggle> _vibrateSwitchToggle;
    Engine::Ref<Engine::Button> _saveButton;
    Engine::Ref<Engine::Button> _languageButton;
    Engine::Ref<Engine::Button> _supportButton;
    Engine::Ref<Engine::Button> _policyButton;
    Engine::Ref<Engine::Button> _termsOfUseButton;
};

}  // namespace Game
