// One play of an entry, from the moment its source is borrowed.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace Game {

class AudioResult {
public:
    explicit AudioResult(Engine::AudioSource& source) : audioSource(source), _preparedVolume(source.Volume()) {}
    virtual ~AudioResult() = default;

    // Asks the play to end. A looping effect does so; any other sound plays on.
    void Stop() { fadeOutAudioSource = true; }
    // Silences the source, or gives it back the volume that it was prepared with.
    void SetAudible(bool audible) const {
        if (audioSource) audioSource->SetVolume(audible ? _preparedVolume : 0);
    }

    Engine::Ref<Engine::AudioSource> audioSource;
    bool fadeOutAudioSource = false;

protected:
    float PreparedVolume() const { return _preparedVolume; }

private:
    float _preparedVolume;
};

}  // namespace Game
