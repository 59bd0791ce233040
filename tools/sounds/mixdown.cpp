#include "mixdown.h"

#include <algorithm>
#include <stdexcept>

#include "room.h"
#include "score.h"

namespace Sounds {
namespace {

constexpr float kPeakCeiling = -11;     // dB; leaves room for many sounds at once
constexpr float kTailFloor = -60;       // dB; an effect ends where it stays below this
constexpr double kEndFade = 0.03;       // seconds
constexpr double kLoudnessSpan = 0.15;  // seconds over which the ear sums a short sound
constexpr float kRumbleCut = 0.014f;    // about 100 Hz; the ear, and a phone's speaker, make little of what is below

void AddTrack(const Track& track, const Recipe& recipe, float transposition, Samples& mix) {
    Chance chance;
    float side = -1;
    for (Note note : NotesOf(track, recipe)) {
        note.pitch += transposition;
        note.endPitch += transposition;
        note.strength *= track.gain * (1 + track.loose * chance.Next());
        const std::vector<float> voice = track.instrument.Play(note, chance);

        const float angle = (std::clamp(track.pan + side * track.spread, -1.0f, 1.0f) + 1) * kPi / 4;
        const Frame gain = {std::cos(angle), std::sin(angle)};
        side = -side;
        const size_t start = FramesIn(note.start);
        mix.resize(std::max(mix.size(), start + voice.size()));
        for (size_t i = 0; i < voice.size(); ++i) {
            mix[start + i].left += voice[i] * gain.left;
            mix[start + i].right += voice[i] * gain.right;
        }
    }
}

// What still rings at the end is laid over the beginning, just as if the piece had been played before.
void CloseLoop(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) {
        mix[i % length].left += mix[i].left;
        mix[i % length].right += mix[i].right;
    }
    mix.resize(length);
}

float PeakOf(const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

// The root mean square of the loudest moment.
float LoudnessOf(const Samples& mix) {
    const size_t span = FramesIn(kLoudnessSpan);
    std::vector<float> recent(span);
    Frame rumble;
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        const Frame heard = {mix[i].left - rumble.left, mix[i].right - rumble.right};
        rumble.left += kRumbleCut * heard.left;
        rumble.right += kRumbleCut * heard.right;
        const float power = (heard.left * heard.left + heard.right * heard.right) / 2;
        energy += power - recent[i % span];
        recent[i % span] = power;
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(span)));
}

void SetLoudness(Samples& mix, float decibels) {
    float peak = 0;
    for (const Frame& frame : mix) {
        peak = std::max(peak, PeakOf(frame));
    }
    if (peak == 0) throw std::runtime_error("it is silent");
    const float gain = std::min(GainOf(decibels) / LoudnessOf(mix), GainOf(kPeakCeiling) / peak);
    for (Frame& frame : mix) {
        frame = {frame.left * gain, frame.right * gain};
    }
}

void TrimTail(Samples& mix) {
    const float floor = GainOf(kTailFloor);
    while (!mix.empty() && PeakOf(mix.back()) < floor) {
        mix.pop_back();
    }
    const size_t fade = std::min(FramesIn(kEndFade), mix.size());
    for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        const float gain = SmoothRise(static_cast<float>(fromEnd) / static_cast<float>(fade));
        Frame& frame = mix[mix.size() - 1 - fromEnd];
        frame = {frame.left * gain, frame.right * gain};
    }
}

}  // namespace

Samples MixDown(const Recipe& recipe, float transposition) {
    Samples mix;
    for (const Track& track : recipe.tracks) {
        AddTrack(track, recipe, transposition, mix);
    }
    if (recipe.room > 0) AddRoom(mix, recipe.room, recipe.roomTime);
    if (recipe.loop) CloseLoop(mix, FramesIn(*recipe.loop * 60.0 / recipe.tempo));
    SetLoudness(mix, recipe.loudness);
    if (!recipe.loop) TrimTail(mix);
    return mix;
}

}  // namespace Sounds
