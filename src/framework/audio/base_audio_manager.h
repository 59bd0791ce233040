// The framework's own small audio system: one music source with fades and a playlist, and effect sources with a limit
// for each clip. Plays give the source that they used, or null.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_collection.h"

namespace Quendel {

class BaseAudioManager : public Engine::Component {
public:
    using Callback = std::function<void()>;

    BaseAudioManager(std::shared_ptr<AudioCollection> collection, Engine::AudioSource& musicSource,
                     Engine::AudioSource& sfxSourceUnlimited,
                     std::vector<Engine::Ref<Engine::AudioSource>> sfxSources = {});

    float MasterVolume() const { return m_masterVolume; }
    float MusicVolume() const { return m_musicVolume; }
    float SFXVolume() const { return m_sfxVolume; }
    // Fades run on unscaled time. A new change drops the channel's running fade along with its callback.
    void SetMasterVolume(float pValue, float pFadeDuration = 0, Callback pOnComplete = {});
    void SetMusicVolume(float pValue, float pFadeDuration = 0, Callback pOnComplete = {});
    void SetSFXVolume(float pValue, float pFadeDuration = 0, Callback pOnComplete = {});

    bool EnabledMusic() const { return m_enabledMusic; }
    bool EnabledSFX() const { return m_enabledSfx; }
    void EnableMusic(bool pValue);
    void EnableSFX(bool pValue);

    // Starts the clip that the music source already holds.
    void PlayMusic(float pFadeDuration = 0, float pVolume = 1);
    // A clip that is already playing goes on. While music is off the clip is only noted.
    void PlayMusic(const Engine::AudioClip& pClip, bool pLoop, float pFadeDuration = 0, float pVolume = 1);
    void PlayMusic(std::string_view pFileName, bool pLoop, float pFadeDuration = 0);
    void PlayMusicById(int pId, bool pLoop, float pFadeDuration = 0, float pVolume = 1);
    // Playlists go round for ever, starting at the current clip if they hold it.
    void PlayMusicByIds(std::span<const int> pIds, float pFadeDuration = 0, float pVolume = 1);
    void PlayMusics(std::vector<Engine::AudioClip> pClips, float pFadeDuration = 0, float pVolume = 1);
    bool IsPlayingMusic() const { return m_musicSource->IsPlaying(); }
    // Ends the playlist too.
    void StopMusic(float pFadeDuration = 0, Callback pOnComplete = {});

    // A limit below 1 is no limit. The pitch is drawn between 1 / multiplier and the multiplier.
    Engine::AudioSource* PlaySFX(const Engine::AudioClip& pClip, int limitNumber = 0, bool pLoop = false,
                                 float pPitchRandomMultiplier = 1);
    Engine::AudioSource* PlaySFX(std::string_view pFileName, int limitNumber = 0, bool pLoop = false,
                                 float pPitchRandomMultiplier = 1);
    Engine::AudioSource* PlaySFX(int pIndex, int limitNumber = 0, bool pLoop = false, float pPitchRandomMultiplier = 1);
    void StopSFX(const Engine::AudioClip& pClip);
    void StopSFX(int pIndex) { StopSFX(audioCollection->GetSFXClip(pIndex)); }
    void StopSFXs();
    // A loop takes only a source that exists already.
    Engine::AudioSource* GetSFXSource(const Engine::AudioClip& pClip, int pLimitNumber, bool pLoop);
    // The first call makes three.
    Engine::AudioSource& CreateSfxAudioSource();

    // Plays an effect on any source, at the effects' volume times `volume`.
    void PlayOn(Engine::AudioSource& source, const Engine::AudioClip& clip, bool loop, float pitchRandomMultiplier,
                float volume = 1) const;

    static Engine::Task<> IELerp(float pTime, std::function<void(float)> pOnUpdate, Callback pOnFinished);

    std::shared_ptr<AudioCollection> audioCollection;

protected:
    void OnStart() override { ApplyVolumes(); }

private:
    enum Channel { kMusic = 1, kEffects = 2, kBoth = kMusic | kEffects };

    void ChangeVolume(float& volume, Engine::Tween& fade, Channel channels, float value, float seconds,
                      Callback onComplete);
    void ApplyVolumes(Channel channels = kBoth) const;
    Engine::Task<> RunPlaylist(std::vector<Engine::AudioClip> clips, float fadeDuration, float volume);

    // The listed sources and the unlimited one.
    std::vector<Engine::AudioSource*> AllSfxSources() const;
    Engine::AudioSource* FindLoopSource(const Engine::AudioClip& clip) const;
    Engine::AudioSource* FindLimitedSource(const Engine::AudioClip& clip, int limit);
    Engine::AudioSource& AddSfxSource();

    Engine::Ref<Engine::AudioSource> m_musicSource;
    Engine::Ref<Engine::AudioSource> m_sfxSourceUnlimited;
    std::vector<Engine::Ref<Engine::AudioSource>> m_sfxSources;
    bool m_enabledSfx = true;
    bool m_enabledMusic = true;
    float m_masterVolume = 1;
    float m_sfxVolume = 1;
    float m_musicVolume = 1;
    Engine::Tween m_masterTweener;
    Engine::Tween m_musicTweener;
    Engine::Tween m_sfxTweener;
    Engine::Flow _playlist;
};

}  // namespace Quendel
