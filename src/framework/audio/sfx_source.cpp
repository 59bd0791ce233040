/*
 * Resolves clip names to collection indexes once, then plays one drawn at random for each request.
 * Until Init has found a manager, PlaySFX only warns. With a source of its own, a play uses m_Vol
 * and ignores m_Limit; without one, the manager picks the source and the reverse holds.
 */
#include "framework/audio/sfx_source.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/debug.h"

namespace Quendel {

void SfxSource::Init() {
    if (m_initialized) return;
    const AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) {
        Debug::LogError("AudioManager instance not found! SfxSource cannot function.");
        return;
    }
    // One slot for each entry of mClips, so a name listed twice fills two: in {a, a, b}, a holds
    // two of three.
    m_indexes.resize(mClips.size());
    for (size_t i = 0; i < mClips.size(); ++i) {
        manager->audioCollection->GetSFXClip(mClips[i], m_indexes[i]);
    }
    m_initialized = true;
}

void SfxSource::SetUp(std::vector<std::string> pClips, bool pIsLoop) {
    mClips = std::move(pClips);
    mIsLoop = pIsLoop;
    // Without this reset Init would return early and keep the indexes of the old names.
    m_initialized = false;
    Init();
}

void SfxSource::PlaySFX() {
    if (!m_initialized) {
        Debug::LogWarning("SfxSource is not initialized yet.", true);
        return;
    }
    AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr || !manager->EnabledSFX() || m_indexes.empty()) return;

    const int index = m_indexes[Engine::Random::Unseeded().Index(m_indexes.size())];
    if (!m_AudioSource) {
        manager->PlaySFX(index, m_Limit, mIsLoop, m_PitchRandomMultiplier);
    } else if (const Engine::AudioClip clip = manager->audioCollection->GetSFXClip(index)) {
        manager->PlayOn(*m_AudioSource, clip, mIsLoop, m_PitchRandomMultiplier, m_Vol);
    }
}

void SfxSource::StopSFX() {
    if (m_AudioSource) {
        m_AudioSource->Stop();
    } else {
        Debug::LogError("Only an SfxSource with an audio source of its own can be stopped: " + GetNode().Name(), true);
    }
}

}  // namespace Quendel
