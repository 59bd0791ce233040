// One started track.
#pragma once

#include <utility>

#include "game/audio/containers/audio_entry.h"
#include "game/audio/containers/audio_result.h"

namespace Game {

class MusicResult : public AudioResult {
public:
    MusicResult(Engine::AudioSource& source, MusicEntry entry) : AudioResult(source), musicEntry(std::move(entry)) {}

    // The volume that the track was prepared with.
    float LastVolume() const { return PreparedVolume(); }

    MusicEntry musicEntry;
    bool isAudioSourceReady = true;
};

}  // namespace Game
