// Turns a track's steps into timed notes.
#pragma once

#include <vector>

#include "recipe.h"

namespace Sounds {

// In a loop the track repeats until the loop is full. Throws when it does not fit evenly, or a step is misspelt.
std::vector<Note> NotesOf(const Track& track, const Recipe& recipe);

}  // namespace Sounds
