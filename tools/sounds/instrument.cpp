/*
 * Synthesises one note into a buffer of samples. Play takes the length from DurationOf and works
 * out one frequency for each sample; every partial and noise then follows that curve and adds
 * itself to the same buffer. Shape comes last and scales the sum by strength, attack, release and
 * tremolo. Pitches count semitones, with 69 at 440 Hz; times are in seconds. The noises draw from
 * the caller's generator, so their order is part of the result.
 */
#include "instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "samples.h"

namespace Sounds {
namespace {

// 80 dB below full level. Parts stop being added here, and notes without a release are made just
// long enough to fall this far.
constexpr float kInaudible = 1e-4f;
constexpr float kHighestPartial = 12000;  // Hz; anything above only adds harshness
constexpr float kVibratoOnset = 0.4f;     // seconds

float FrequencyOf(float pitch) {
    // Twelve semitones double the frequency: 57 gives 220 Hz, 69 gives 440 and 81 gives 880.
    return 440 * std::exp2((pitch - 69) / 12);
}

// Small bars and strings die away sooner than large ones.
float DecayAt(float decay, float pitch) {
    // An octave above 440 Hz the factor is 0.5 to the power 0.35, so a decay of 1 s becomes about
    // 0.78 s.
    return decay * std::pow(440 / FrequencyOf(pitch), 0.35f);
}

float FallPerSample(float decay, float pitch) {
    // The decay is the time in which the level falls to 1/e, about 37%. With a decay of 0 the
    // factor is 1 and the level holds.
    return decay > 0 ? std::exp(-1 / (DecayAt(decay, pitch) * kSampleRate)) : 1;
}

// One turn of a sine is the whole range of `phase`.
float Sine(uint32_t phase) {
    constexpr int kFractionBits = 20;
    // The top 12 bits choose one of 4096 entries, and the low 20 bits blend it with the next. The
    // table has one entry more, so that the last index has a neighbour too.
    constexpr size_t kSize = size_t{1} << (32 - kFractionBits);
    static const auto table = [] {
        std::array<float, kSize + 1> values{};
        for (size_t i = 0; i <= kSize; ++i) {
            values[i] = std::sin(2 * kPi * static_cast<float>(i) / kSize);
        }
        return values;
    }();
    const uint32_t index = phase >> kFractionBits;
    const float fraction = static_cast<float>(phase % (1 << kFractionBits)) / (1 << kFractionBits);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// With a release the note is held for its length and then fades. Without one the length is ignored
// and the slowest part decides: falling to 1e-4 takes 9.21 decays, so 1 s at pitch 69 rings for
// about 9.2 s. A decay of 0 adds nothing here.
double DurationOf(const Instrument& instrument, const Note& note) {
    if (instrument.release) return note.length + *instrument.release;
    float longest = 0;
    for (const auto& partial : instrument.partials) {
        longest = std::max(longest, partial.decay);
    }
    for (const auto& noise : instrument.noises) {
        longest = std::max(longest, noise.band.decay);
    }
    return DecayAt(longest, note.pitch) * -std::log(kInaudible);
}

float TimeOf(size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

std::vector<float> FrequencyCurve(const Instrument& instrument, const Note& note, size_t count) {
    std::vector<float> curve(count, FrequencyOf(note.pitch));
    if (note.endPitch == note.pitch && instrument.bend == 0 && instrument.vibrato.depth == 0) return curve;
    for (size_t i = 0; i < count; ++i) {
        const float time = TimeOf(i);
        const float glide = (note.endPitch - note.pitch) * SmoothRise(time / static_cast<float>(note.length));
        // Starts at the full bend and closes in on the note; after bendTime about 37% of it is
        // left.
        const float bend = instrument.bend * std::exp(-time / instrument.bendTime);
        const float vibrato = instrument.vibrato.depth * SmoothRise(time / kVibratoOnset) *
                              std::sin(2 * kPi * instrument.vibrato.rate * time);
        // The movements are added in semitones before the conversion, so they sound equally wide
        // on low and high notes.
        curve[i] = FrequencyOf(note.pitch + glide + bend + vibrato);
    }
    return curve;
}

void AddPartial(const Instrument::Partial& partial, float pitch, std::span<const float> curve, std::span<float> out) {
    // Judged by the pitch at the start of the note. At 880 Hz a ratio of 13 gives 11440 Hz and
    // stays, 14 gives 12320 and is left out.
    if (FrequencyOf(pitch) * partial.ratio > kHighestPartial) return;
    // A full turn is 2^32 steps of phase, so the overflow of the unsigned phase is simply the
    // start of the next turn.
    const float stepPerHertz = partial.ratio * 4294967296.0f / kSampleRate;
    const float fall = FallPerSample(partial.decay, pitch);
    float level = partial.gain;
    uint32_t phase = 0;
    for (size_t i = 0; i < out.size() && level > kInaudible; ++i) {
        out[i] += level * Sine(phase);
        // A float too large for uint32_t must not be converted directly; by way of int64_t whole
        // turns just drop out.
        phase += static_cast<uint32_t>(static_cast<int64_t>(curve[i] * stepPerHertz));
        level *= fall;
    }
}

// A state-variable band-pass, which stays stable while its centre moves.
struct BandPass {
    // The two fields carry the filter from one sample to the next, so each noise needs its own.
    // Scaling by the damping makes a tone at the centre pass at its own level, however narrow the
    // band.
    float Filter(float input, float tuning, float damping) {
        const float band = (first + tuning * (input - second)) / (1 + tuning * (tuning + damping));
        const float low = second + tuning * band;
        first = 2 * band - first;
        second = 2 * low - second;
        return band * damping;
    }

    float first = 0;
    float second = 0;
};

void AddNoise(const Instrument::Noise& noise, float pitch, std::span<const float> curve, std::span<float> out,
              Chance& chance) {
    const float fall = FallPerSample(noise.band.decay, pitch);
    const float damping = 1 / noise.sharpness;
    float level = noise.band.gain;
    // Two filters in a row: one alone lets too much hiss through.
    BandPass outer;
    BandPass inner;
    for (size_t i = 0; i < out.size() && level > kInaudible; ++i) {
        // Held at the limit, where a partial would be left out. The tangent below grows without
        // bound as the centre nears half the sample rate.
        const float centre = std::min(curve[i] * noise.band.ratio, kHighestPartial);
        const float tuning = std::tan(kPi * centre / kSampleRate);
        // A narrow band holds less of the noise; make that up, so that gains compare with those of partials.
        const float makeUp = std::sqrt(noise.sharpness / tuning);
        out[i] += level * makeUp * outer.Filter(inner.Filter(chance.Next(), tuning, damping), tuning, damping);
        level *= fall;
    }
}

void Shape(const Instrument& instrument, const Note& note, std::span<float> out) {
    for (size_t i = 0; i < out.size(); ++i) {
        const float time = TimeOf(i);
        float gain = note.strength * SmoothRise(time / instrument.attack);
        if (instrument.release) {
            // Counts back from the end of the buffer, which DurationOf placed one release after
            // the note's length, so the fade begins as the note ends.
            const float left = SmoothRise(TimeOf(out.size() - i) / *instrument.release);
            gain *= left * left;
        }
        if (instrument.tremolo.depth > 0) {
            // Swings between 1 and 1 - depth and starts at 1: a depth of 0.3 dips to 0.7.
            gain *= 1 - instrument.tremolo.depth * (0.5f - 0.5f * std::cos(2 * kPi * instrument.tremolo.rate * time));
        }
        out[i] *= gain;
    }
}

}  // namespace

// Moves `chance` on by one draw for each noise sample, so the same note played again gets
// different noise, and one more noise changes all that follow.
std::vector<float> Instrument::Play(const Note& note, Chance& chance) const {
    std::vector<float> out(FramesIn(DurationOf(*this, note)));
    const std::vector<float> curve = FrequencyCurve(*this, note, out.size());
    for (const Partial& partial : partials) {
        AddPartial(partial, note.pitch, curve, out);
    }
    for (const Noise& noise : noises) {
        AddNoise(noise, note.pitch, curve, out, chance);
    }
    Shape(*this, note, out);
    return out;
}

}  // namespace Sounds
