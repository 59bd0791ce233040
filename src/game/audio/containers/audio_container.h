// The base of the music and sound-effect containers: it picks the next entry of a list, borrows and sets up a source
// for it, and keeps track of the plays that are running.
#pragma once

#include <memory>
#include <set>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "game/audio/containers/audio_entry.h"
#include "game/audio/containers/audio_result.h"
#include "game/audio/containers/audio_settings_data.h"
#include "game/audio/containers/base_audio_controller.h"

namespace Game {

class AudioContainer : public Engine::Object {
public:
    using Entries = std::span<const AudioEntry>;
    static constexpr int kNoEntry = -1;

    virtual void Stop() {}
    virtual void Stop(int /*id*/) {}
    virtual void Mute() {}
    virtual void Unmute() {}
    // Pausing only mutes: the sounds run on.
    virtual void Pause() { Mute(); }
    virtual void Continue() { Unmute(); }
    virtual void Init(BaseAudioController& owner) { controller = owner; }

    void InitNextSelection(Entries entries);
    void InitPlayAudioIndexesDictionary(Entries entries);
    void CreateWeightModificator(Entries entries);

    // Each gives an index into `entries`, or kNoEntry when there are none.
    int SelectNext(Entries entries);
    // Never the same entry twice running.
    int SelectNextRandomly(Entries entries);
    // Every entry once in each round, and no entry twice where two rounds meet.
    int SelectNextRandomlyButPickOnce(Entries entries);
    // Entries weigh the same, so this is an even draw among all but the last pick.
    int SelectNextRandomlyWeighted(Entries entries);
    // An even draw among all entries for as long as none has been given a weight.
    int SelectNextRandomlyDynamicWeightedForFairness(Entries entries);

    AudioContainerGlobalSettingsData audioContainerGlobalSettingsData;
    int lastIndex = kNoEntry;
    // The entries not yet played in this round.
    std::set<int> playAudioIndexesDictionary;
    // By entry index.
    std::vector<int> weightModificatorsDictionary;
    Engine::Ref<BaseAudioController> controller;
    std::vector<std::shared_ptr<AudioResult>> runningAudioSources;

protected:
    // By the settings' mode; `whenNone` is the answer for a container that does not select.
    int SelectByMode(Entries entries, int whenNone);
    // Null for an index outside the list and for an entry without a clip.
    static const AudioEntry* PlayableEntry(Entries entries, int index);
    static void NameAfterClips(std::span<AudioEntry> entries);

    // An active source from the pool that the settings name; null when it hands out nothing.
    Engine::AudioSource* BorrowSource() const;
    void ApplySettings(Engine::AudioSource& source, const AudioEntry& entry) const;
    static void PlaceUnder(Engine::Node& parent, Engine::AudioSource& source);
    void SetRunningAudible(bool audible) const;
    void AskRunningToStop() const;

private:
    int DrawByWeight(int count) const;
};

}  // namespace Game
