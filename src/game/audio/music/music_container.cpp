/*
 * Starts looping tracks on borrowed sources. Init builds one name-to-index map for each list, and
 * the Play methods check names against them before starting WaitForOneAudioSource on the
 * controller's host. That routine prepares a source, records the result in runningAudioSources, so
 * that later stop and mute calls reach it, and then plays it.
 */
#include "game/audio/music/music_container.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/audio/music/music_controller.h"

namespace Game {

void MusicContainer::Init(BaseAudioController& owner) {
    AudioContainer::Init(owner);
    InitNextSelection(musicEntries);
    // The maps hold positions, so reordering or shortening either list after this point would make
    // names lead to the wrong track.
    _musicEntriesDictionary = Catalogue(musicEntries);
    _dynamicMusicEntriesDictionary = Catalogue(dynamicMusicEntries);
}

void MusicContainer::Play() {
    // Before Init there is no host to play on.
    if (controller) controller->Host().StartRoutine(WaitForOneAudioSource("", false));
}

void MusicContainer::Play(const std::string& name) {
    // Before Init the map is empty, so a call returns here and does not reach the unset controller
    // below. An empty name is refused too, as Catalogue leaves it out.
    if (!_musicEntriesDictionary.contains(name)) {
        Engine::Log::Error("The audio entry does not exist for the key '{}", name);
        return;
    }
    controller->Host().StartRoutine(WaitForOneAudioSource(name, false));
}

void MusicContainer::PlayDynamic(const std::string& name) {
    if (!_dynamicMusicEntriesDictionary.contains(name)) {
        Engine::Log::Error("The dynamic audio entry does not exist for the key '{}", name);
        return;
    }
    controller->Host().StartRoutine(WaitForOneAudioSource(name, true));
}

void MusicContainer::Stop() {
    AskRunningToStop();
    for (const auto& result : runningAudioSources) {
        if (result->audioSource) result->audioSource->Stop();
    }
}

std::shared_ptr<MusicResult> MusicContainer::PrepareAudioInstance(int index, bool useDynamicList) {
    // Without an index the choice comes from the ordinary list, even when useDynamicList is set.
    const MusicEntry* entry = index == kNoEntry
                                  ? PlayableEntry(musicEntries, SelectByMode(musicEntries, kNoEntry))
                                  : PlayableEntry(useDynamicList ? dynamicMusicEntries : musicEntries, index);
    Engine::AudioSource* source = entry != nullptr ? BorrowSource() : nullptr;
    if (source == nullptr) return nullptr;
    SetupAudioSource(*source, *entry, useDynamicList);
    PlaceUnder(controller->ListenerNode(), *source);
    // Otherwise activating the node in PlayAudioSource could start the track before it has been
    // muted.
    source->SetPlayOnEnable(false);
    return std::make_shared<MusicResult>(*source, *entry);
}

void MusicContainer::SetupAudioSource(Engine::AudioSource& source, const MusicEntry& entry, bool isDynamic) const {
    ApplySettings(source, entry);
    if (isDynamic) {
        source.SetOutput(controller.As<MusicController>()->musicControllerSpecificSettingsData.mixerGroupForDynamic);
    }
    source.SetLoop(true);
}

void MusicContainer::PlayAudioSource(MusicResult& result) const {
    result.fadeOutAudioSource = false;
    result.audioSource->GetNode().SetActive(true);
    // The track is muted, not skipped, so a later Unmute finds it running. _isSoundOn begins as
    // false, so tracks start muted until SetSoundStatus(true) is called.
    if (!_isSoundOn) result.SetAudible(false);
    result.audioSource->Play();
}

Engine::Task<> MusicContainer::WaitForOneAudioSource(std::string name, bool useDynamicEntries) {
    AskRunningToStop();
    const IndexByName& known = useDynamicEntries ? _dynamicMusicEntriesDictionary : _musicEntriesDictionary;
    // The public Play methods have already checked the name; a direct caller with an unknown one
    // gets std::out_of_range from at().
    if (const auto result = PrepareAudioInstance(name.empty() ? kNoEntry : known.at(name), useDynamicEntries)) {
        runningAudioSources.push_back(result);
        PlayAudioSource(*result);
    }
    co_await Engine::NextFrame();
}

MusicContainer::IndexByName MusicContainer::Catalogue(std::vector<MusicEntry>& entries) {
    NameAfterClips(entries);
    IndexByName byName;
    // Names of "a", "" and "b" give a=0 and b=2: an unnamed entry keeps its place but cannot be
    // asked for by name. A second "a" throws.
    for (size_t index = 0; index < entries.size(); ++index) {
        const std::string& name = entries[index].audioName;
        if (!name.empty() && !byName.try_emplace(name, int(index)).second) {
            throw std::invalid_argument("Two tracks are named '" + name + "'.");
        }
    }
    return byName;
}

}  // namespace Game
