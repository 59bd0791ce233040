// A named clip in a container's list.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace Game {

struct AudioEntry {
    // When empty, the container names the entry after its clip.
    std::string audioName;
    Engine::AudioClip audioFile;
};

using MusicEntry = AudioEntry;
using SoundEntry = AudioEntry;

}  // namespace Game
