// Plays a clip, and any number of one-shots over it. Changes reach running sounds at once. Deactivating or destroying
// the source stops them; moving it and the time scale do not.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_group.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioSource : public Component {
public:
    // Plays the clip from its beginning. Neither play does anything without a clip, or on a source that is off.
    void Play();
    // Overlaps whatever is playing, and never loops.
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    // True during one-shots too.
    bool IsPlaying() const;

    const AudioClip& Clip() const { return _clip; }
    // Another clip stops the one that is playing; one-shots go on.
    void SetClip(AudioClip clip);
    float Volume() const { return _volume; }
    // Held between 0 and 1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // Changes the speed as well. Nothing plays backwards: the sign is ignored.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // Silences the source and leaves its volume as it is.
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    const std::shared_ptr<AudioGroup>& Output() const { return _output; }
    void SetOutput(std::shared_ptr<AudioGroup> group);
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::unique_ptr<Voice> StartVoice(const AudioClip& clip, bool loop) const;
    VoiceSettings Settings(bool loop) const;
    void AdjustVoices();

    AudioClip _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnEnable = false;
    std::shared_ptr<AudioGroup> _output;

    std::unique_ptr<Voice> _voice;
    std::vector<std::unique_ptr<Voice>> _oneShots;
};

}  // namespace Engine
