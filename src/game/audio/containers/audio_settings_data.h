// How a container picks its entries and sets up the sources that play them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_group.h"

namespace Game {

enum class SelectNextType : int32_t {
    None = 0,
    SequentialType = 1,
    RandomType = 2,
    RandomButPickOnce = 3,
    RandomWeightedType = 4,
    RandomDynamicWeightForFairness = 5,
};

// Without its override a setting is left as the pool's template has it.
struct AudioControllerGlobalSettingsData {
    // Without this override the source is asked of the pool with the empty name.
    bool overrideTemplate = false;
    std::string audioSourceTemplate = "AudioSource";
    bool overrideMixerGroup = false;
    std::shared_ptr<Engine::AudioGroup> mixerGroup;
    bool overrideVolume = false;
    float minVolume = 1;
    float maxVolume = 1;
    bool overridePitch = false;
    float minPitch = 1;
    float maxPitch = 1;

    // Not applied: sources have no filter.
    bool overrideFilter = false;
    bool useFilter = false;
    std::string filter;
};

struct AudioContainerGlobalSettingsData : AudioControllerGlobalSettingsData {
    SelectNextType selectNextType = SelectNextType::RandomButPickOnce;

    // Not applied: sounds start and stop at once.
    float fadeInTime = 3;
    float fadeOutTime = 3;
    float minDelayedStartTime = 1;
    float maxDelayedStartTime = 10;
};

}  // namespace Game
