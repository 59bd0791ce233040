/*
 * Sets up the music container and keeps it in step with the music switch.
 */
#include "game/audio/music/music_controller.h"

namespace Game {

void MusicController::Init(Engine::Component& host) {
    BaseAudioController::Init(host);
    musicContainer.Init(*this);
    if (startAtEnable) Play();
}

void MusicController::SetSoundStatus(bool soundOn) {
    BaseAudioController::SetSoundStatus(soundOn);
    // Covers the tracks started later; the line below covers those already running.
    musicContainer.SetSoundStatus(soundOn);
    soundOn ? Unmute() : Mute();
}

}  // namespace Game
