// A recipe says which instruments play which notes, and how loud the result is. assets/audio/README.md gives the
// notation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "instrument.h"

namespace Sounds {

struct Track {
    Instrument instrument;
    std::vector<std::string> steps;  // one word of the notation each
    float step = 0.1f;               // beats
    float at = 0;                    // beats
    float gain = 1;
    float pan = 0;
    float spread = 0;  // successive notes sit this far to either side of `pan`
    float swing = 0;   // every second step is late by this part of a step
    float strum = 0;   // seconds between the notes of a chord
    float loose = 0;   // strengths vary by this part, as under a player's hand
};

struct Recipe {
    std::string name;
    std::vector<Track> tracks;
    float tempo = 60;                // so that beats are seconds unless a tempo is given
    std::optional<float> loop;       // beats
    float loudness = -21;            // decibels below full scale
    float room = 0;                  // how much of the echo is heard
    float roomTime = 0.7f;           // seconds for the echo to die away
    std::vector<float> takes = {0};  // one file is baked for each of these transpositions
};

}  // namespace Sounds
