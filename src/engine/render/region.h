// A part of a surface as a few upright rectangles of whole pixels, from the bottom left: where a frame changed, where
// it must be painted, what of it must be shown. All of the surface is a region of its own, which needs no size.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Region {
public:
    // Past this many, the two that cost least as one are merged.
    static constexpr size_t kMostRects = 8;
    // What a rectangle costs to paint and show beyond its pixels, in pixels: a software rasteriser works in tiles of
    // 64 x 64, and each rectangle is a pass over the frame's quads and a copy to the screen of its own.
    static constexpr float kRectCost = 64 * 64;

    Region() = default;
    explicit Region(Rect rect) { Add(rect); }
    static Region Everywhere();

    bool IsEverywhere() const { return _everywhere; }
    // Nothing at all.
    bool IsEmpty() const { return !_everywhere && _count == 0; }
    // The rectangles, which are none when it is everywhere.
    std::span<const Rect> Rects() const { return {_rects.data(), _count}; }
    // The sum of the rectangles' areas: what painting them costs.
    float Area() const;

    // Takes in a rectangle, merging it with those that it would cost more to paint apart than as one. One of no area
    // is nothing.
    void Add(Rect rect);
    void Add(const Region& other);
    // Within `bounds`, and the rectangles of all of the surface when it is everywhere.
    Region Within(Rect bounds) const;

    bool operator==(const Region& other) const;

private:
    void Append(Rect rect);
    void RemoveAt(size_t index);

    std::array<Rect, kMostRects + 1> _rects{};
    size_t _count = 0;
    bool _everywhere = false;
};

// What of `rect` none of `others` reaches, as rectangles that do not overlap: the bands below and above each that it
// meets, and those on either side between them.
std::vector<Rect> Outside(Rect rect, std::span<const Rect> others);

}  // namespace Engine
