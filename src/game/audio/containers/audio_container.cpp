/*
 * Chooses which entry plays next, prepares a pooled source for it, and passes mute and stop
 * requests to the running plays. The selection modes share lastIndex; two of them also use the set
 * of indices left in the round, and the fairness mode adds a list of weights. InitNextSelection
 * fills the set and the weights from the entries. A play goes from SelectByMode through
 * PlayableEntry and BorrowSource to ApplySettings and PlaceUnder.
 */
#include "game/audio/containers/audio_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/audio/pool/audio_pool_manager.h"

namespace Game {
namespace {

// Sound has a generator apart from the rules', so that a level plays the same with effects on or off.
Engine::RandomGenerator& Chance() {
    return Engine::Random::Unseeded();
}

}  // namespace

void AudioContainer::InitNextSelection(Entries entries) {
    InitPlayAudioIndexesDictionary(entries);
    CreateWeightModificator(entries);
}

void AudioContainer::InitPlayAudioIndexesDictionary(Entries entries) {
    playAudioIndexesDictionary.clear();
    for (int index = 0; index < std::ssize(entries); ++index) {
        playAudioIndexesDictionary.insert(index);
    }
}

void AudioContainer::CreateWeightModificator(Entries entries) {
    // Zero is below the 1 that DrawByWeight asks for, so a fresh list is drawn from evenly until
    // some weight is raised.
    weightModificatorsDictionary.assign(entries.size(), 0);
}

int AudioContainer::SelectNext(Entries entries) {
    if (entries.empty()) return kNoEntry;
    // Starting from kNoEntry, which is -1, the first pick is 0. With three entries, 2 is followed
    // by 0, and so is a lastIndex left over from a longer list.
    return lastIndex = lastIndex + 1 < std::ssize(entries) ? lastIndex + 1 : 0;
}

int AudioContainer::SelectNextRandomly(Entries entries) {
    if (entries.empty()) return kNoEntry;
    const int count = int(entries.size());
    int pick = Chance().Range(0, count);
    // A repeat moves to the next entry, or to the one before if it is the last: of four entries, a
    // repeated 1 becomes 2 and a repeated 3 also becomes 2. A single entry has to repeat.
    if (pick == lastIndex && count > 1) pick += pick == count - 1 ? -1 : 1;
    return lastIndex = pick;
}

int AudioContainer::SelectNextRandomlyButPickOnce(Entries entries) {
    if (entries.empty()) return kNoEntry;
    const int count = int(entries.size());
    int key = Chance().Range(0, count);
    // Noted before the refill, because only the first pick of a new round can meet lastIndex in
    // the set; during a round it has already been erased.
    const bool newRound = playAudioIndexesDictionary.empty();
    if (newRound) InitPlayAudioIndexesDictionary(entries);
    const int direction = Chance().Value() > 0.5f ? 1 : -1;
    // Steps from the drawn key in one direction, at most once around, to the first entry still in
    // the set. With four entries, 0 and 3 left, key 1 and direction 1, it passes 1 and 2 and takes
    // 3. A lone entry starting a new round runs the loop out and comes back to 0.
    for (int tries = 0; tries < count; ++tries) {
        if (playAudioIndexesDictionary.contains(key) && (!newRound || key != lastIndex)) break;
        // Going down from 0 gives -1, which FloorMod turns into count - 1; the plain remainder
        // would stay negative.
        key = Engine::FloorMod(key + direction, count);
    }
    playAudioIndexesDictionary.erase(key);
    return lastIndex = key;
}

int AudioContainer::SelectNextRandomlyWeighted(Entries entries) {
    if (entries.empty()) return kNoEntry;
    const int count = int(entries.size());
    // The entries carry no weights, so one draw in [0, 1] picks evenly among all but the last pick.
    const bool skipsLast = count > 1 && lastIndex != kNoEntry && lastIndex < count;
    const int choices = skipsLast ? count - 1 : count;
    // A draw of exactly 1 would give choices itself, one past the end, so it is held at the last
    // choice.
    const int pick = std::min(int(Chance().Value() * float(choices)), choices - 1);
    // Closes the gap left by the last pick: with four entries and a lastIndex of 1, the choices 0,
    // 1 and 2 stand for entries 0, 2 and 3.
    return lastIndex = skipsLast && pick >= lastIndex ? pick + 1 : pick;
}

int AudioContainer::SelectNextRandomlyDynamicWeightedForFairness(Entries entries) {
    if (entries.empty()) return kNoEntry;
    // The set does not limit the draw in this mode. It empties once every entry has been picked,
    // and the weights then go back to 0.
    if (playAudioIndexesDictionary.empty()) InitNextSelection(entries);
    // Covers a list that has grown since the weights were made; the added entries get 0.
    weightModificatorsDictionary.resize(entries.size());
    lastIndex = DrawByWeight(int(entries.size()));
    int& weight = weightModificatorsDictionary[size_t(lastIndex)];
    weight = std::max(0, weight - 1);
    playAudioIndexesDictionary.erase(lastIndex);
    return lastIndex;
}

int AudioContainer::DrawByWeight(int count) const {
    std::vector<int> eligible;
    int total = 0;
    for (int index = 0; index < count; ++index) {
        const int weight = weightModificatorsDictionary[size_t(index)];
        if (index != lastIndex && weight >= 1) {
            eligible.push_back(index);
            total += weight;
        }
    }
    // With no weighted entry besides the last pick, the draw is even over the whole list, and the
    // last pick may come again.
    if (eligible.empty()) return Chance().Range(0, count);

    // The first entry whose running sum passes the drawn target, counting positions among the eligible ones.
    const auto target = int(std::nearbyint(Chance().Value() * float(total)));
    int sum = 0;
    for (int position = 0; position < std::ssize(eligible); ++position) {
        sum += weightModificatorsDictionary[size_t(eligible[size_t(position)])];
        if (sum > target && position != lastIndex) return eligible[size_t(position)];
    }
    // Reached when the target rounds up to the total: with a total of 3, a draw of 0.9 gives 3,
    // which no running sum exceeds.
    return eligible.back();
}

// The sound-effect container passes 0 for `whenNone`, so without a mode it plays its first entry.
int AudioContainer::SelectByMode(Entries entries, int whenNone) {
    using enum SelectNextType;
    switch (audioContainerGlobalSettingsData.selectNextType) {
        case SequentialType: return SelectNext(entries);
        case RandomType: return SelectNextRandomly(entries);
        case RandomButPickOnce: return SelectNextRandomlyButPickOnce(entries);
        case RandomWeightedType: return SelectNextRandomlyWeighted(entries);
        case RandomDynamicWeightForFairness: return SelectNextRandomlyDynamicWeightedForFairness(entries);
        default: return whenNone;
    }
}

const AudioEntry* AudioContainer::PlayableEntry(Entries entries, int index) {
    if (index < 0 || index >= std::ssize(entries)) return nullptr;
    const AudioEntry& entry = entries[size_t(index)];
    return entry.audioFile ? &entry : nullptr;
}

void AudioContainer::NameAfterClips(std::span<AudioEntry> entries) {
    for (AudioEntry& entry : entries) {
        if (entry.audioName.empty()) entry.audioName = entry.audioFile.Name();
    }
}

Engine::AudioSource* AudioContainer::BorrowSource() const {
    const auto& settings = audioContainerGlobalSettingsData;
    const std::string pool = settings.overrideTemplate ? settings.audioSourceTemplate : "";
    Engine::Node* node = AudioPoolManager::Instance()->GetObject(pool, true);
    return node != nullptr ? node->Get<Engine::AudioSource>() : nullptr;
}

void AudioContainer::ApplySettings(Engine::AudioSource& source, const AudioEntry& entry) const {
    const auto& settings = audioContainerGlobalSettingsData;
    source.SetClip(entry.audioFile);
    if (settings.overrideMixerGroup) source.SetOutput(settings.mixerGroup);
    if (settings.overrideVolume) source.SetVolume(Chance().Range(settings.minVolume, settings.maxVolume));
    if (settings.overridePitch) source.SetPitch(Chance().Range(settings.minPitch, settings.maxPitch));
}

void AudioContainer::PlaceUnder(Engine::Node& parent, Engine::AudioSource& source) {
    Engine::Node& node = source.GetNode();
    // A pooled source still has the placement of its last use, so its local position, rotation and
    // scale are all reset below.
    node.SetParent(&parent, Engine::Keep::Local);
    node.SetLocalPosition(Engine::Vec3(0));
    node.SetLocalRotation(Engine::kNoRotation);
    node.SetLocalScale(1);
}

void AudioContainer::SetRunningAudible(bool audible) const {
    for (const auto& result : runningAudioSources) {
        result->SetAudible(audible);
    }
}

void AudioContainer::AskRunningToStop() const {
    for (const auto& result : runningAudioSources) {
        // This only raises a flag. A play leaves the list in its own routine, not during this
        // loop.
        result->Stop();
    }
}

}  // namespace Game
