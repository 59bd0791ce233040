/*
 * Turns an entry into a call on the audio facade: PlayAudio picks music or effect by audioType,
 * and a helper picks the overload from the other fields.
 */
#include "game/audio/triggers/event_entry.h"

#include "engine/runtime.h"
#include "game/audio/audio_controller.h"

namespace Game {
namespace {

// An empty name asks for an unnamed track only when isDynamic is off; a dynamic entry passes its
// name on as it is.
void PlayMusic(AudioController& audio, const EventEntry& entry) {
    if (entry.isDynamic) {
        audio.PlayDynamicMusic(entry.audioName);
    } else if (entry.audioName.empty()) {
        audio.PlayMusic();
    } else {
        audio.PlayMusic(entry.audioName);
    }
}

// The order of the tests settles conflicts: with attackOnThisTransform and playOnPosition both
// set, the node wins and playPosition is ignored.
void PlayEffect(AudioController& audio, const EventEntry& entry, Engine::Node& transform) {
    if (entry.attackOnThisTransform) {
        audio.PlaySoundEffect(entry.audioName, transform);
    } else if (entry.attackToTransform) {
        audio.PlaySoundEffect(entry.audioName, *entry.attackToTransform);
    } else if (entry.playOnPosition) {
        audio.PlaySoundEffect(entry.audioName, entry.playPosition);
    } else {
        audio.PlaySoundEffect(entry.audioName);
    }
}

}  // namespace

void EventEntry::PlayAudio(Engine::Node& transform) const {
    // While the game is closing the facade may be gone before this node, and must not be made anew.
    if (Engine::Runtime::IsQuitting() && !AudioController::HasInstance()) return;
    AudioController& audio = AudioController::Instance();
    if (audioType == AudioType::Music) PlayMusic(audio, *this);
    if (audioType == AudioType::SFX) PlayEffect(audio, *this, transform);
}

}  // namespace Game
