/*
 * Shrinks and pastes pictures by walking whole rows through pointers.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

namespace Engine {

// An odd last column or row is dropped: 5 by 3 becomes 2 by 1.
Bitmap Bitmap::Halved() const {
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = upper + width;
        Pixel* out = half.pixels.data() + size_t(y) * half.width;
        for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
            const auto mean = [&](uint8_t Pixel::* channel) {
                // Adding 2 rounds to the nearest: 1, 1, 0, 0 gives 1.
                return uint8_t((upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            out[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// Rows outside the source repeat its first or last one, so the source must have at least one
// pixel.
void Bitmap::PasteExtruded(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source.height + border; ++row) {
        const Pixel* from = &source.At(0, std::clamp(row, 0, source.height - 1));
        Pixel* to = &At(x, y + row);
        std::fill_n(to - border, border, from[0]);
        std::copy_n(from, source.width, to);
        std::fill_n(to + source.width, border, from[source.width - 1]);
    }
}

}  // namespace Engine
