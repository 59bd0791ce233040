/*
 * Passes requests for sound on to the music and effects controllers, several of them only while
 * the matching switch is on. Initialize has to run first: it prepares both controllers, applies
 * the saved switches and then starts the music. After that, a SettingChangedEvent makes the
 * switches be read again.
 */
#include "game/audio/audio_controller.h"

#include "framework/common/events/event_dispatcher.h"
#include "game/audio/effects/sound_effect_controller.h"
#include "game/audio/music/music_controller.h"
#include "game/audio/sound_catalog.h"
#include "game/data/data_events.h"
#include "game/data/local_data_manager.h"

namespace Game {

void AudioController::Initialize() {
    if (!_musicController || !_soundEffectController) return;
    _musicController->Init(*this);
    _soundEffectController->Init(*this);
    ApplySavedSwitches();
    PlayDynamicMusic(SoundCatalog::kBackgroundMusic);
}

void AudioController::PlaySoundEffect(std::string name) {
    StartFlow(RunPlaySoundEffectAsycn(std::move(name)));
}

// The name is taken by value because the coroutine may outlive the caller's string while it waits
// for the load.
Engine::Task<> AudioController::RunPlaySoundEffectAsycn(std::string name) {
    // The switch is read once, before the wait, so turning effects off during the load is not
    // noticed here.
    if (_isSoundEffectOn) co_await _soundEffectController->PlayAsync(std::move(name), _destroyCancellation.Token());
}

void AudioController::PlaySoundEffect(const std::string& name, Engine::Vec3 position) {
    if (_isSoundEffectOn) _soundEffectController->Play(name, position);
}

void AudioController::PlaySoundEffect(const std::string& name, Engine::Node& target) {
    if (_isSoundEffectOn) _soundEffectController->Play(name, target);
}

void AudioController::PlayMusic() {
    if (_musicController) _musicController->Play();
}

void AudioController::PlayMusic(const std::string& name) {
    // Returning before StopMusic leaves whatever is playing untouched when music is off.
    if (!_isMusicOn) return;
    StopMusic();
    _musicController->Play(name);
}

void AudioController::PlayDynamicMusic(const std::string& name) {
    StopMusic();
    // Unlike the named PlayMusic, this does not ask _isMusicOn; the controller has been told the
    // switch through SetSoundStatus.
    if (_musicController) _musicController->PlayDynamic(name);
}

void AudioController::StopMusic() {
    if (_musicController) _musicController->Stop();
}

void AudioController::Stop() {
    StopMusic();
    if (_soundEffectController) _soundEffectController->Stop();
}

void AudioController::SetPaused(bool isPaused) {
    isPaused ? Pause() : Continue();
}

void AudioController::Pause() {
    if (_isMusicOn) _musicController->Pause();
    if (_isSoundEffectOn) _soundEffectController->Pause();
}

void AudioController::Continue() {
    if (_isMusicOn) _musicController->Continue();
    if (_isSoundEffectOn) _soundEffectController->Continue();
}

void AudioController::SetMusicStatus(bool isMusicOn) {
    if (!_musicController) return;
    // Set only past the null test, because Pause, Continue and the named PlayMusic use the
    // controller without a test of their own whenever this flag is true.
    _isMusicOn = isMusicOn;
    _musicController->SetSoundStatus(isMusicOn);
}

void AudioController::SetSoundEffectStatus(bool isSoundEffectOn) {
    if (!_soundEffectController) return;
    _isSoundEffectOn = isSoundEffectOn;
    _soundEffectController->SetSoundStatus(isSoundEffectOn);
}

void AudioController::OnSettingChanged(const SettingChangedEvent&) {
    ApplySavedSwitches();
}

void AudioController::OnStart() {
    Quendel::EventDispatcher::AddListener(this, &AudioController::OnSettingChanged);
}

void AudioController::OnDestroy() {
    _destroyCancellation.Cancel();
    Quendel::EventDispatcher::RemoveListener(this, &AudioController::OnSettingChanged);
}

void AudioController::ApplySavedSwitches() {
    // The event is not asked which setting changed, so both switches are applied each time.
    const auto& settings = LocalDataManager::Instance()->SettingsModel().Data();
    SetMusicStatus(settings.isMusicEnabled);
    SetSoundEffectStatus(settings.isSFXEnabled);
}

}  // namespace Game
