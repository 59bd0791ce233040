// A small, warm room: eight delay lines that feed each other and lose their treble on every round.
#pragma once

#include "samples.h"

namespace Sounds {

// Adds `amount` of the room's echo, which takes `seconds` to fall by 60 dB; the signal grows by that long.
void AddRoom(Samples& samples, float amount, float seconds);

}  // namespace Sounds
