/*
 * Turns the source's state into voices on the current device: one main voice for the clip, and a
 * list for one-shots. Both start through StartVoice, and every later change of volume, pitch,
 * loop, mute or group runs through AdjustVoices, which computes the settings afresh. Dropping a
 * voice is what stops it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::Play() {
    // The voice that is playing gives way first: on a device with no other to spare, it is the one that starts again.
    _voice.reset();
    _voice = StartVoice(_clip, _loop);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    // Ended one-shots are cleared out here, so the list does not grow with each sound.
    std::erase_if(_oneShots, [](const auto& voice) { return !voice->IsPlaying(); });
    // Null voices are kept out of the list, as its other users do not test for them.
    if (auto voice = StartVoice(clip, false)) _oneShots.push_back(std::move(voice));
}

void AudioSource::Stop() {
    _voice.reset();
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (_voice && _voice->IsPlaying()) || std::ranges::any_of(_oneShots, &Voice::IsPlaying);
}

void AudioSource::SetClip(AudioClip clip) {
    // Setting the same clip again lets it play on.
    if (clip != _clip) _voice.reset();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AdjustVoices();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    AdjustVoices();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    AdjustVoices();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    AdjustVoices();
}

void AudioSource::SetOutput(std::shared_ptr<AudioGroup> group) {
    // Must come before the assignment, while _output still names the old group.
    if (_output) _output->Changed().Remove(this, &AudioSource::AdjustVoices);
    _output = std::move(group);
    if (_output) _output->Changed().Add(this, &AudioSource::AdjustVoices);
    AdjustVoices();
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

std::unique_ptr<Voice> AudioSource::StartVoice(const AudioClip& clip, bool loop) const {
    if (!clip || !IsActiveAndEnabled()) return nullptr;
    return AudioDevice::Current().Start(clip, Settings(loop));
}

VoiceSettings AudioSource::Settings(bool loop) const {
    // A volume of 0.5 in a group at 0.8 gives a gain of 0.4.
    const float gain = _volume * (_output ? _output->Volume() : 1);
    return {.gain = _mute ? 0 : gain, .pitch = std::abs(_pitch), .loop = loop};
}

void AudioSource::AdjustVoices() {
    if (_voice) _voice->Adjust(Settings(_loop));
    for (const auto& voice : _oneShots) {
        // One-shots are never given the source's own loop setting.
        voice->Adjust(Settings(false));
    }
}

}  // namespace Engine
