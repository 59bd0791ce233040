/*
 * Connects the settings popup to the stored settings and to outside pages. Init binds the buttons,
 * while OnEnable shows the stored flags on the three switches and gives each a callback that
 * writes a change straight to SettingsModel, so the panel keeps no copy of its own. The three link
 * buttons share OpenLink, which finds the address in the configuration by key.
 */
#include "game/home/settings/panel_setting.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "framework/common/config/configuration.h"
#include "game/data/data_manager.h"
#include "game/hud/widgets/switch_toggle.h"
#include "game/kit/toast_manager.h"

namespace Game {
namespace {

constexpr char kNoBrowserToast[] = "No browser to open the page!";

// A page that cannot be opened says so, rather than leave the tap unanswered.
void OpenLink(const char* key) {
    const auto& settings = Quendel::Configuration::KeyValues();
    const auto found = settings.find(key);
    if (found == settings.end()) Engine::Log::Error("No address is set for {}.", key);
    // The test for a missing key comes first and short-circuits, so the end iterator is never
    // dereferenced. A missing key and a failed OpenUrl show the same toast, but only the missing
    // key is logged as an error here.
    if (found == settings.end() || !Engine::Device::OpenUrl(found->second)) ToastManager::Show(kNoBrowserToast);
}

}  // namespace

// Every button ref is dereferenced unchecked, so Build must have assigned them all before this
// runs.
void PanelSetting::Init() {
    PanelController::Init();
    _saveButton->onClick.Add(this, &PanelSetting::OnClickSaveButton);
    _languageButton->onClick.Add(this, &PanelSetting::OnClickLanguageButton);
    _supportButton->onClick.Add(this, &PanelSetting::OnClickHelpAndSupportButton);
    _policyButton->onClick.Add(this, [] { OpenLink(kPrivacyPolicyUrlKey); });
    _termsOfUseButton->onClick.Add(this, [] { OpenLink(kTermsOfUseUrlKey); });
}

// The flags are read from the model at each enabling rather than once in Init, so the switches
// pick up changes made elsewhere while the panel was disabled.
void PanelSetting::OnEnable() {
    const SettingsData& settings = DataManager::Local().SettingsModel().Data();
    _musicSwitchToggle->SetOn(settings.isMusicEnabled);
    _musicSwitchToggle->Initialize(Engine::WhileAlive(this, [this](bool on) { OnMusicSwitchToggledCallback(on); }));
    _soundSwitchToggle->SetOn(settings.isSFXEnabled);
    _soundSwitchToggle->Initialize(Engine::WhileAlive(this, [this](bool on) { OnSoundSwitchToggledCallback(on); }));
    _vibrateSwitchToggle->SetOn(settings.isVibrationEnabled);
    _vibrateSwitchToggle->Initialize(
        Engine::WhileAlive(this, [this](bool on) { OnVibrationwitchToggledCallback(on); }));
}

void PanelSetting::OnMusicSwitchToggledCallback(bool isOn) {
    DataManager::Local().SettingsModel().EnableMusic(isOn);
}

void PanelSetting::OnSoundSwitchToggledCallback(bool isOn) {
    DataManager::Local().SettingsModel().EnableSFX(isOn);
}

void PanelSetting::OnVibrationwitchToggledCallback(bool isOn) {
    DataManager::Local().SettingsModel().SwitchVibration(isOn);
}

void PanelSetting::OnClickLanguageButton() {
    ToastManager::Show("Coming soon!");
}

void PanelSetting::OnClickSaveButton() {
    ToastManager::Show("Coming soon!");
}

void PanelSetting::OnClickHelpAndSupportButton() {
    OpenLink(kSupportUrlKey);
}

}  // namespace Game
