// The clips of an AudioManager, found by index or by name. A slot may be empty until its clip is loaded on demand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/task/task.h"

namespace Quendel {

class AudioCollection : public Engine::Object {
public:
    // Each gives an absent clip when there is none. Names are compared without regard to case.
    Engine::AudioClip GetMusicClip(int pIndex) const;
    Engine::AudioClip GetMusicClip(std::string_view pKey) const;
    // Leaves the index alone when the name is not found.
    Engine::AudioClip GetMusicClip(std::string_view pKey, int& pIndex) const;
    Engine::AudioClip GetSFXClip(int pIndex) const;
    Engine::AudioClip GetSFXClip(std::string_view pName) const;
    // Sets the index to -1 when the name is not found.
    Engine::AudioClip GetSFXClip(std::string_view pKey, int& pIndex) const;
    // One for each slot; empty for an empty slot.
    std::vector<std::string> GetSFXNames() const;

    // Fill an empty slot from the reference of the same index. A failed load reaches the awaiter.
    Engine::Task<> LoadABSfx(int pIndex) { return LoadInto(&sfxClips, &abSfxClips, pIndex); }
    Engine::Task<> LoadABMusic(int pIndex) { return LoadInto(&musicClips, &abMusicClips, pIndex); }
    void UnloadABSfx(int pIndex) { Unload(sfxClips, abSfxClips, pIndex); }
    void UnloadABMusic(int pIndex) { Unload(musicClips, abMusicClips, pIndex); }

    using Clips = std::vector<Engine::AudioClip>;
    using References = std::vector<Engine::AssetReference>;

    Clips sfxClips;
    Clips musicClips;
    References abSfxClips;
    References abMusicClips;

private:
    Engine::Task<> LoadInto(Clips* clips, References* references, int index);
    static void Unload(Clips& clips, References& references, int index);
};

}  // namespace Quendel
