/*
 * Plays music and sound effects, scaled by a master volume and a volume for each kind. Volume
 * setters meet in ChangeVolume, which fades or writes at once and pushes the product to the
 * sources. Music has a single source, which a playlist coroutine may feed with clip after clip.
 * Effects go to a shared source without limit or to a pool that grows on demand; the clip that a
 * pooled source holds tells whether it is free and which sound it counts for.
 */
#include "framework/audio/base_audio_manager.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/common/debug.h"

namespace Quendel {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;

constexpr size_t kFirstSourceCount = 3;

// As likely to be below 1 as above it.
float DrawPitch(float multiplier) {
    if (multiplier == 1) return 1;
    Engine::RandomGenerator& chance = Engine::Random::Unseeded();
    // A multiplier of 2 gives 0.5 to 1 half of the time and 1 to 2 otherwise; a single draw from
    // 0.5 to 2 would favour the higher pitches.
    return chance.Value() < 0.5f ? chance.Range(1 / multiplier, 1.0f) : chance.Range(1.0f, multiplier);
}

void StopAndClear(AudioSource& source) {
    source.Stop();
    source.SetClip({});
}

}  // namespace

BaseAudioManager::BaseAudioManager(std::shared_ptr<AudioCollection> collection, AudioSource& musicSource,
                                   AudioSource& sfxSourceUnlimited, std::vector<Engine::Ref<AudioSource>> sfxSources)
    : audioCollection(std::move(collection)),
      m_musicSource(musicSource),
      m_sfxSourceUnlimited(sfxSourceUnlimited),
      m_sfxSources(std::move(sfxSources)) {}

void BaseAudioManager::SetMasterVolume(float pValue, float pFadeDuration, Callback pOnComplete) {
    ChangeVolume(m_masterVolume, m_masterTweener, kBoth, pValue, pFadeDuration, std::move(pOnComplete));
}

void BaseAudioManager::SetMusicVolume(float pValue, float pFadeDuration, Callback pOnComplete) {
    // With music disabled there is no fade to hear, so the value and the callback take effect
    // before this returns.
    const float seconds = m_enabledMusic ? pFadeDuration : 0;
    ChangeVolume(m_musicVolume, m_musicTweener, kMusic, pValue, seconds, std::move(pOnComplete));
}

void BaseAudioManager::SetSFXVolume(float pValue, float pFadeDuration, Callback pOnComplete) {
    ChangeVolume(m_sfxVolume, m_sfxTweener, kEffects, pValue, pFadeDuration, std::move(pOnComplete));
}

void BaseAudioManager::ChangeVolume(float& volume, Engine::Tween& fade, Channel channels, float value, float seconds,
                                    Callback onComplete) {
    // An older fade would go on writing to the same volume.
    fade.Kill();
    const auto write = [this, &volume, channels](float current) {
        volume = current;
        ApplyVolumes(channels);
    };
    if (seconds > 0 && value != volume) {
        fade = Engine::Tweens::Float(*this, volume, value, seconds, write).Unscaled().OnComplete(std::move(onComplete));
        return;
    }
    // Music is written even when its value is unchanged, which brings the source in line with the
    // master and music volumes.
    if (value != volume || channels == kMusic) write(value);
    if (onComplete) onComplete();
}

void BaseAudioManager::ApplyVolumes(Channel channels) const {
    if (channels & kMusic) m_musicSource->SetVolume(m_masterVolume * m_musicVolume);
    if (!(channels & kEffects)) return;
    for (AudioSource* source : AllSfxSources()) {
        source->SetVolume(m_masterVolume * m_sfxVolume);
    }
}

void BaseAudioManager::EnableMusic(bool pValue) {
    m_enabledMusic = pValue;
    m_musicSource->SetMute(!pValue);
}

void BaseAudioManager::EnableSFX(bool pValue) {
    m_enabledSfx = pValue;
    for (AudioSource* source : AllSfxSources()) {
        source->SetMute(!pValue);
    }
}

void BaseAudioManager::PlayMusic(float pFadeDuration, float pVolume) {
    if (!IsPlayingMusic()) m_musicSource->Play();
    SetMusicVolume(pVolume, pFadeDuration);
}

void BaseAudioManager::PlayMusic(const AudioClip& pClip, bool pLoop, float pFadeDuration, float pVolume) {
    if (!pClip) return;
    m_musicSource->SetClip(pClip);
    m_musicSource->SetLoop(pLoop);
    if (m_enabledMusic) PlayMusic(pFadeDuration, pVolume);
}

void BaseAudioManager::PlayMusic(std::string_view pFileName, bool pLoop, float pFadeDuration) {
    PlayMusic(audioCollection->GetMusicClip(pFileName), pLoop, pFadeDuration);
}

void BaseAudioManager::PlayMusicById(int pId, bool pLoop, float pFadeDuration, float pVolume) {
    PlayMusic(audioCollection->GetMusicClip(pId), pLoop, pFadeDuration, pVolume);
}

void BaseAudioManager::PlayMusicByIds(std::span<const int> pIds, float pFadeDuration, float pVolume) {
    std::vector<AudioClip> clips;
    for (const int id : pIds) {
        clips.push_back(audioCollection->GetMusicClip(id));
    }
    PlayMusics(std::move(clips), pFadeDuration, pVolume);
}

void BaseAudioManager::PlayMusics(std::vector<AudioClip> pClips, float pFadeDuration, float pVolume) {
    // Two playlists would compete for the one source. An empty list does no more than this, so the
    // current track plays on; a single clip loops on the source and needs no coroutine.
    _playlist.Stop();
    if (pClips.size() == 1) PlayMusic(pClips.front(), true, pFadeDuration, pVolume);
    if (pClips.size() > 1) _playlist = StartRoutine(RunPlaylist(std::move(pClips), pFadeDuration, pVolume));
}

// Runs until _playlist is stopped. It owns its clips because it outlives the call, and needs at
// least one for the modulo; PlayMusics starts it with two or more.
Engine::Task<> BaseAudioManager::RunPlaylist(std::vector<AudioClip> clips, float fadeDuration, float volume) {
    // A clip that is not in the list is found one past its end, which wraps round to the first.
    auto position = size_t(std::ranges::find(clips, m_musicSource->Clip()) - clips.begin());
    for (;; ++position) {
        m_musicSource->SetClip(clips[position % clips.size()]);
        // Also for a clip that is already playing: left looping, it would hold up the list for ever.
        m_musicSource->SetLoop(false);
        PlayMusic(fadeDuration, m_enabledMusic ? volume : 0);
        co_await Engine::Until([this] { return !IsPlayingMusic(); });
    }
}

void BaseAudioManager::StopMusic(float pFadeDuration, Callback pOnComplete) {
    // To a playlist that was still waiting, the Stop below would look like the end of a clip, and
    // it would start the next.
    _playlist.Stop();
    SetMusicVolume(0, pFadeDuration, [this, onComplete = std::move(pOnComplete)] {
        m_musicSource->Stop();
        if (onComplete) onComplete();
    });
}

AudioSource* BaseAudioManager::PlaySFX(const AudioClip& pClip, int limitNumber, bool pLoop,
                                       float pPitchRandomMultiplier) {
    AudioSource* source = pClip ? GetSFXSource(pClip, limitNumber, pLoop) : nullptr;
    if (source != nullptr) PlayOn(*source, pClip, pLoop, pPitchRandomMultiplier);
    return source;
}

AudioSource* BaseAudioManager::PlaySFX(std::string_view pFileName, int limitNumber, bool pLoop,
                                       float pPitchRandomMultiplier) {
    if (!m_enabledSfx) return nullptr;
    return PlaySFX(audioCollection->GetSFXClip(pFileName), limitNumber, pLoop, pPitchRandomMultiplier);
}

AudioSource* BaseAudioManager::PlaySFX(int pIndex, int limitNumber, bool pLoop, float pPitchRandomMultiplier) {
    if (!m_enabledSfx) return nullptr;
    return PlaySFX(audioCollection->GetSFXClip(pIndex), limitNumber, pLoop, pPitchRandomMultiplier);
}

void BaseAudioManager::PlayOn(AudioSource& source, const AudioClip& clip, bool loop, float pitchRandomMultiplier,
                              float volume) const {
    source.SetVolume(m_masterVolume * m_sfxVolume * volume);
    source.SetLoop(loop);
    // One-shots get the clip set too, because StopSFX and FindLimitedSource recognise a sound by
    // the clip that its source holds.
    source.SetClip(clip);
    source.SetPitch(DrawPitch(pitchRandomMultiplier));
    loop ? source.Play() : source.PlayOneShot(clip);
}

void BaseAudioManager::StopSFX(const AudioClip& pClip) {
    if (!pClip) return;
    for (AudioSource* source : AllSfxSources()) {
        if (source->Clip() == pClip) StopAndClear(*source);
    }
}

void BaseAudioManager::StopSFXs() {
    for (AudioSource* source : AllSfxSources()) {
        StopAndClear(*source);
    }
}

AudioSource* BaseAudioManager::GetSFXSource(const AudioClip& pClip, int pLimitNumber, bool pLoop) {
    try {
        // A loop ignores the limit, and a limit below 1 means the shared source. Null, also after
        // an exception, makes PlaySFX play nothing.
        if (pLoop) return FindLoopSource(pClip);
        return pLimitNumber < 1 ? &*m_sfxSourceUnlimited : FindLimitedSource(pClip, pLimitNumber);
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
        return nullptr;
    }
}

// Searches from the end for a source that is idle or already holds this clip. It adds none, so an
// empty or fully occupied pool gives null.
AudioSource* BaseAudioManager::FindLoopSource(const AudioClip& clip) const {
    for (const auto& source : std::views::reverse(m_sfxSources)) {
        if (!source->Clip() || !source->IsPlaying() || source->Clip() == clip) return source.Get();
    }
    return nullptr;
}

AudioSource* BaseAudioManager::FindLimitedSource(const AudioClip& clip, int limit) {
    int playing = 0;
    AudioSource* lastFree = nullptr;
    for (const auto& source : m_sfxSources) {
        // A finished source still holds its clip and must lose it before the count, or it would
        // use up the limit. With a limit of 2, two sources playing the clip give null; one gives
        // the last free source or a new one.
        if (!source->IsPlaying()) source->SetClip({});
        if (source->Clip() == clip) ++playing;
        if (!source->Clip()) lastFree = source.Get();
    }
    if (playing >= limit) return nullptr;
    return lastFree != nullptr ? lastFree : &CreateSfxAudioSource();
}

AudioSource& BaseAudioManager::CreateSfxAudioSource() {
    const bool isFirst = m_sfxSources.empty();
    AudioSource& source = AddSfxSource();
    // The first call fills the pool up to three sources and returns the first. That reference
    // survives the growth because the vector holds Refs, not the sources themselves.
    while (isFirst && m_sfxSources.size() < kFirstSourceCount) {
        AddSfxSource();
    }
    return source;
}

AudioSource& BaseAudioManager::AddSfxSource() {
    auto& source = GetNode().AddChild(fmt::format("Sfx_{}", m_sfxSources.size())).Add<AudioSource>();
    // EnableSFX reaches only the sources that exist at the time, so a new one takes the current
    // setting here.
    source.SetMute(!m_enabledSfx);
    m_sfxSources.push_back(source);
    return source;
}

std::vector<AudioSource*> BaseAudioManager::AllSfxSources() const {
    std::vector<AudioSource*> sources = {m_sfxSourceUnlimited.Get()};
    for (const auto& source : m_sfxSources) {
        sources.push_back(source.Get());
    }
    // Drops the sources whose object is gone, so callers can use each pointer without a test.
    std::erase(sources, nullptr);
    return sources;
}

Engine::Task<> BaseAudioManager::IELerp(float pTime, std::function<void(float)> pOnUpdate, Callback pOnFinished) {
    for (float elapsed = 0; elapsed < pTime;) {
        elapsed += Engine::Time::Delta();
        // The last value can pass 1: with pTime 1 and frames of 0.4 the calls get 0.4, 0.8 and
        // 1.2. A pTime of 0 skips the loop, and so this division, and goes straight to
        // pOnFinished.
        if (pOnUpdate) pOnUpdate(elapsed / pTime);
        co_await Engine::NextFrame();
    }
    if (pOnFinished) pOnFinished();
}

}  // namespace Quendel
