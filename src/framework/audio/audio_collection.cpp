/*
 * Looks clips up in two pairs of parallel lists, where a slot of the clip list belongs to the
 * reference of the same index. A name is first turned into an index, and a miss travels on as -1,
 * which the bounds test turns into an absent clip. Loading and unloading fill and empty a slot
 * through the reference beside it.
 */
#include "framework/audio/audio_collection.h"

#include "engine/core/strings.h"

namespace Quendel {
namespace {

using Engine::AudioClip;

constexpr int kNotFound = -1;

bool IsInside(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

AudioClip ClipAt(const AudioCollection::Clips& clips, int index) {
    return IsInside(clips, index) ? clips[size_t(index)] : AudioClip();
}

int IndexOf(const AudioCollection::Clips& clips, std::string_view name) {
    for (size_t i = 0; i < clips.size(); ++i) {
        // Empty slots are passed over, and the first of several equal names wins.
        if (clips[i] && Engine::Strings::EqualsIgnoreCase(clips[i].Name(), name)) return int(i);
    }
    return kNotFound;
}

}  // namespace

AudioClip AudioCollection::GetMusicClip(int pIndex) const {
    return ClipAt(musicClips, pIndex);
}

AudioClip AudioCollection::GetMusicClip(std::string_view pKey) const {
    return GetMusicClip(IndexOf(musicClips, pKey));
}

AudioClip AudioCollection::GetMusicClip(std::string_view pKey, int& pIndex) const {
    const int found = IndexOf(musicClips, pKey);
    if (found != kNotFound) pIndex = found;
    return GetMusicClip(found);
}

AudioClip AudioCollection::GetSFXClip(int pIndex) const {
    return ClipAt(sfxClips, pIndex);
}

AudioClip AudioCollection::GetSFXClip(std::string_view pName) const {
    return GetSFXClip(IndexOf(sfxClips, pName));
}

AudioClip AudioCollection::GetSFXClip(std::string_view pKey, int& pIndex) const {
    pIndex = IndexOf(sfxClips, pKey);
    return GetSFXClip(pIndex);
}

std::vector<std::string> AudioCollection::GetSFXNames() const {
    std::vector<std::string> names;
    for (const AudioClip& clip : sfxClips) {
        names.push_back(clip.Name());
    }
    return names;
}

Engine::Task<> AudioCollection::LoadInto(Clips* clips, References* references, int index) {
    if (!IsInside(*references, index) || ClipAt(*clips, index)) co_return;
    Engine::AssetReference& reference = (*references)[size_t(index)];
    if (reference.Key().empty()) co_return;
    const AudioClip clip = co_await reference.ReuseOrLoad<AudioClip>();
    // The clip list may be shorter than the reference list, and is measured after the wait because
    // it can change meanwhile. With 2 clips and index 4 it grows to 5, leaving slots 2 and 3
    // empty.
    if (!IsInside(*clips, index)) clips->resize(size_t(index) + 1);
    (*clips)[size_t(index)] = clip;
}

void AudioCollection::Unload(Clips& clips, References& references, int index) {
    // A slot without a valid reference keeps its clip, for instance one that was put into the list
    // directly.
    if (!IsInside(references, index) || !references[size_t(index)].IsValid()) return;
    references[size_t(index)].ReleaseAsset();
    if (IsInside(clips, index)) clips[size_t(index)] = {};
}

}  // namespace Quendel
