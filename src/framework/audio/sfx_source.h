// Plays one of a few named clips of the AudioManager at random, on a source of its own or on the manager's.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace Quendel {

class SfxSource : public Engine::Component {
public:
    // Looks the names up, once there is a manager to ask.
    void Init();
    void SetUp(std::vector<std::string> pClips, bool pIsLoop);
    void SetLoop(bool pLoop) { mIsLoop = pLoop; }
    // Counts only on a source of its own.
    void SetVolume(float pVal) { m_Vol = pVal; }
    void PlaySFX();
    // Needs a source of its own.
    void StopSFX();

    std::vector<std::string> mClips;
    bool mIsLoop = false;
    float m_PitchRandomMultiplier = 1;
    int m_Limit = 0;
    Engine::Ref<Engine::AudioSource> m_AudioSource;

protected:
    void OnCreate() override { Init(); }
    void OnStart() override { Init(); }

private:
    float m_Vol = 1;
    bool m_initialized = false;
    // -1 for a name that the collection lacks.
    std::vector<int> m_indexes;
};

}  // namespace Quendel
