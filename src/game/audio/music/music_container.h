// The looping tracks: ordinary ones, which the selection mode can pick, and dynamic ones, which are played by name on a
// bus of their own. Starting a track stops no other, and a track's source never goes back to the pool.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/task.h"
#include "game/audio/containers/audio_container.h"
#include "game/audio/music/music_result.h"

namespace Game {

class MusicContainer : public AudioContainer {
public:
    // `owner` is a MusicController. Throws std::invalid_argument when a list holds a name twice.
    void Init(BaseAudioController& owner) override;
    // Decides whether tracks started from now on are heard.
    void SetSoundStatus(bool isSoundOn) { _isSoundOn = isSoundOn; }

    void Play();
    void Play(const std::string& name);
    void PlayDynamic(const std::string& name);
    void Stop() override;
    using AudioContainer::Stop;
    void Mute() override { SetRunningAudible(false); }
    void Unmute() override { SetRunningAudible(true); }

    // kNoEntry picks an ordinary track by the selection mode. Null when there is nothing to play.
    std::shared_ptr<MusicResult> PrepareAudioInstance(int index, bool useDynamicList);
    void SetupAudioSource(Engine::AudioSource& source, const MusicEntry& entry, bool isDynamic) const;
    void PlayAudioSource(MusicResult& result) const;
    // Starts the named track, or the next one when the name is empty, and ends a frame later.
    Engine::Task<> WaitForOneAudioSource(std::string name, bool useDynamicEntries);

    std::vector<MusicEntry> musicEntries;
    std::vector<MusicEntry> dynamicMusicEntries;

private:
    using IndexByName = std::map<std::string, int>;

    static IndexByName Catalogue(std::vector<MusicEntry>& entries);

    IndexByName _musicEntriesDictionary;
    IndexByName _dynamicMusicEntriesDictionary;
    bool _isSoundOn = false;
};

}  // namespace Game
