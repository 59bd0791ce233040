// An instrument is a handful of decaying sine partials and bands of noise, all tuned to the note that it plays.
#pragma once

#include <optional>
#include <vector>

#include "chance.h"

namespace Sounds {

struct Note {
    double start = 0;    // seconds
    double length = 0;   // seconds that the note is held
    float pitch = 0;     // semitones; 69 is A4, 440 Hz
    float endPitch = 0;  // reached at the end of the length
    float strength = 1;
};

struct Instrument {
    // `ratio` multiplies the note's frequency. `decay` is the time to fall to a third, at A4; 0 sustains.
    struct Partial {
        float ratio = 1;
        float gain = 1;
        float decay = 0;
    };
    struct Noise {
        Partial band;
        float sharpness = 1;
    };
    struct Wobble {
        float rate = 0;
        float depth = 0;
    };

    // The note as one channel, from its start until it has died away.
    std::vector<float> Play(const Note& note, Chance& chance) const;

    std::vector<Partial> partials;
    std::vector<Noise> noises;
    float attack = 0.002f;
    std::optional<float> release;  // the fade after the note is let go; without one it rings out
    float bend = 0;                // the note starts this many semitones off and settles within about `bendTime`
    float bendTime = 1;
    Wobble vibrato;  // in semitones
    Wobble tremolo;  // as a part of the volume
};

}  // namespace Sounds
