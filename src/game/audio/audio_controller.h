// The one place where the game asks for sound, by id: `AudioController::Instance().PlaySoundEffect("sfx_tap_item")`.
// It follows the player's music and effects switches. Until Initialize both are off, so asking is always safe.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/task/task.h"
#include "framework/common/singleton/persistent_mono_singleton.h"

namespace Game {

class MusicController;
class SoundEffectController;
struct SettingChangedEvent;

class AudioController : public Quendel::PersistentMonoSingleton<AudioController> {
public:
    // The object of the start scene; see audio_setup.h. One that is made on demand has no controllers and stays silent.
    static AudioController& Build(Engine::Node& root);

    // Reads the saved switches and starts the background music.
    void Initialize();

    // Plays in the next frame, loading the sound on first use. A failure is logged.
    void PlaySoundEffect(std::string name);
    // The same for a caller that awaits it: done when the sound has started or been skipped.
    Engine::Task<> RunPlaySoundEffectAsycn(std::string name);
    // These two play at once, but only a sound that has been played before.
    void PlaySoundEffect(const std::string& name, Engine::Vec3 position);
    void PlaySoundEffect(const std::string& name, Engine::Node& target);

    // Adds the next ordinary track to whatever is playing.
    void PlayMusic();
    // These two replace the music; the first does nothing while music is off.
    void PlayMusic(const std::string& name);
    void PlayDynamicMusic(const std::string& name);
    void StopMusic();
    void Stop();

    // Pausing mutes what is running; it does not hold it.
    void SetPaused(bool isPaused);
    void Pause();
    void Continue();
    void SetMusicStatus(bool isMusicOn);
    void SetSoundEffectStatus(bool isSoundEffectOn);
    void OnSettingChanged(const SettingChangedEvent& event);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ApplySavedSwitches();

    Engine::Ref<MusicController> _musicController;
    Engine::Ref<SoundEffectController> _soundEffectController;
    bool _isMusicOn = false;
    bool _isSoundEffectOn = false;
    // Ends the loads of sounds that are awaited elsewhere once this object is gone.
    Engine::CancelSource _destroyCancellation;
};

}  // namespace Game
