// Packs art onto pages. Each folder gets small pages of its own, so that a screen loads little that it does not show.
#pragma once

#include <vector>

#include "art.h"

namespace Atlas {

// Also writes into each record where its sprite went.
std::vector<Engine::Bitmap> PackPages(std::vector<Art>& arts);

}  // namespace Atlas
