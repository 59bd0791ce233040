/*
 * Assembles the audio objects and the templates that they are made from. RegisterAudioPrefabs
 * stores a builder for the pooled source and one for each effect, and BuildAudio then instantiates
 * the controller's prefab. Build attaches the listeners, the pool and the two controllers to a
 * root node. Music and effects both draw their sources from the one pool.
 */
#include "game/audio/audio_setup.h"

#include <fmt/core.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/prefab.h"
#include "game/audio/audio_controller.h"
#include "game/audio/effects/sound_effect.h"
#include "game/audio/effects/sound_effect_controller.h"
#include "game/audio/music/music_controller.h"
#include "game/audio/pool/audio_pool_object_creator.h"
#include "game/audio/sound_catalog.h"
#include "game/audio/triggers/ui_sfx_listener.h"

namespace Game {
namespace {

// The prefab, the pool's prototype and the containers' requests are tied together by this name, so
// all of them must use the same one.
constexpr const char* kSourceTemplate = "AudioSource";
constexpr int kSourcesPerBatch = 12;

void UseSourcePool(AudioContainer& container) {
    container.audioContainerGlobalSettingsData.overrideTemplate = true;
    container.audioContainerGlobalSettingsData.audioSourceTemplate = kSourceTemplate;
}

// The clip named by the id, then "id_2", "id_3" and so on for as far as they go.
std::vector<SoundEntry> LoadTakes(std::string_view id) {
    std::vector<SoundEntry> takes;
    std::string name(id);
    // The first clip is loaded without asking whether it exists, so the list has at least one
    // entry. Given clips "tap", "tap_2" and "tap_4", it holds "tap" and "tap_2": the search ends
    // at the missing "tap_3".
    do {
        takes.push_back({name, Engine::AudioClip::Load(name)});
        name = fmt::format("{}_{}", id, takes.size() + 1);
    } while (Engine::AudioClip::Exists(name));
    return takes;
}

void BuildEffect(Engine::Node& root, const SoundCatalog::Effect& effect) {
    SoundEffectContainer& container = root.Add<SoundEffect>().soundEffectContainer;
    container.soundEntries = LoadTakes(effect.id);
    UseSourcePool(container);
    auto& settings = container.audioContainerGlobalSettingsData;
    // A spread of 0.1 gives pitches from 0.9 to 1.1. With a spread of 0 the override is off and
    // the template's pitch stays.
    settings.overridePitch = effect.pitchSpread > 0;
    settings.minPitch = 1 - effect.pitchSpread;
    settings.maxPitch = 1 + effect.pitchSpread;
}

MusicController& BuildMusic(Engine::Node& node) {
    auto& music = node.Add<MusicController>();
    music.musicControllerSpecificSettingsData.mixerGroupForDynamic = std::make_shared<Engine::AudioGroup>();
    music.musicContainer.dynamicMusicEntries = {
        {SoundCatalog::kBackgroundMusic, Engine::AudioClip::Load(SoundCatalog::kBackgroundMusic)}};
    UseSourcePool(music.musicContainer);
    return music;
}

void BuildPool(Engine::Node& node) {
    node.Add<AudioPoolManager>();
    // This lookup is why the source template has to be registered before the audio object is
    // built.
    const Engine::Node& source = Engine::Prefab::Find(kSourceTemplate).Prototype();
    node.AddChild("Sources").Add<AudioPoolObjectCreator>(source, kSourcesPerBatch);
}

}  // namespace

// Only connects the parts: both switches stay off and no music is requested until Initialize is
// called.
AudioController& AudioController::Build(Engine::Node& root) {
    auto& audio = root.Add<AudioController>();
    root.Add<UISfxListener>();
    root.AddChild("Listener").Add<Engine::AudioListener>();
    BuildPool(root.AddChild("Pool"));
    audio._musicController = BuildMusic(root.AddChild("Music"));
    audio._soundEffectController = root.AddChild("Effects").Add<SoundEffectController>();
    return audio;
}

void RegisterAudioPrefabs() {
    Engine::Prefab::Register(kSourceTemplate, [](Engine::Node& root) { root.Add<Engine::AudioSource>(); });
    for (const SoundCatalog::Effect& effect : SoundCatalog::kEffects) {
        // The effect is captured by copy, since the stored builder may run after the loop has
        // ended.
        Engine::Prefab::Register(effect.id, [effect](Engine::Node& root) { BuildEffect(root, effect); });
    }
}

AudioController& BuildAudio(Engine::Node* parent) {
    return *Engine::Prefab::For<AudioController>().Instantiate(parent).Get<AudioController>();
}

}  // namespace Game
