// Plays a recipe's tracks together and finishes the result: its room, its loudness, and clean ends or a clean seam.
#pragma once

#include "recipe.h"
#include "samples.h"

namespace Sounds {

Samples MixDown(const Recipe& recipe, float transposition);

}  // namespace Sounds
