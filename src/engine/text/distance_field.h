// Turns an outline into a picture of how far each pixel is from it.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

using cairo_t = struct _cairo;

namespace Engine {

// `trace` makes the path, in pixels from the top left. Every channel is 1/2 on the outline, and reaches 1 at `spread`
// pixels inside it and 0 as far outside.
Bitmap DistanceField(glm::ivec2 size, int spread, const std::function<void(cairo_t*)>& trace);

}  // namespace Engine
