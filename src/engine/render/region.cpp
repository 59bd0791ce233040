/*
 * Keeps a changed area as a short list of rectangles, trading some extra painted pixels for fewer
 * passes. Both forms of Add end in the same merge loop, and Append calls back into it when the
 * list overflows, so no two stored rectangles are left that would be as cheap to paint as one. The
 * everywhere flag overrides the list. Outside works apart from the class, cutting rectangles into
 * disjoint pieces.
 */
#include "engine/render/region.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace Engine {
namespace {

// What painting the two as one costs beyond painting them apart, where pixels that both hold are painted twice.
float CostOfMerging(Rect a, Rect b) {
    // Two 64 x 64 squares with a gap of 64 between them: 12288 - 4096 - 4096 - 4096 = 0, just
    // cheap enough for Add to merge.
    return a.Union(b).Area() - a.Area() - b.Area() - Region::kRectCost;
}

}  // namespace

Region Region::Everywhere() {
    Region region;
    region._everywhere = true;
    return region;
}

float Region::Area() const {
    float area = 0;
    for (const Rect& rect : Rects()) {
        area += rect.Area();
    }
    return area;
}

void Region::Add(Rect rect) {
    if (_everywhere || rect.IsEmpty()) return;
    // A merged rectangle may now be worth merging with another one.
    for (size_t i = 0; i < _count;) {
        if (CostOfMerging(_rects[i], rect) <= 0) {
            rect = rect.Union(_rects[i]);
            RemoveAt(i);
            // The grown rectangle may now suit one already passed over, so the search restarts;
            // each restart has removed a rectangle, so it ends.
            i = 0;
        } else {
            ++i;
        }
    }
    Append(rect);
}

void Region::Add(const Region& other) {
    if (other._everywhere) {
        *this = Everywhere();
        return;
    }
    for (const Rect& rect : other.Rects()) {
        Add(rect);
    }
}

Region Region::Within(Rect bounds) const {
    if (_everywhere) return Region(bounds);
    Region within;
    for (const Rect& rect : Rects()) {
        // Merging cannot reach past the bounds, as the union of rectangles inside them stays
        // inside.
        within.Add(rect.Intersection(bounds));
    }
    return within;
}

bool Region::operator==(const Region& other) const {
    // Order counts: the same rectangles held in another order compare unequal.
    return _everywhere == other._everywhere && std::ranges::equal(Rects(), other.Rects());
}

void Region::Append(Rect rect) {
    // The array has one slot more than kMostRects, which holds the ninth until two are merged.
    _rects[_count++] = rect;
    if (_count <= kMostRects) return;
    // One too many: the two that cost least as one become one, which is then taken in again.
    size_t first = 0;
    size_t second = 1;
    float least = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < _count; ++i) {
        for (size_t j = i + 1; j < _count; ++j) {
            if (const float cost = CostOfMerging(_rects[i], _rects[j]); cost < least) {
                least = cost;
                first = i;
                second = j;
            }
        }
    }
    const Rect merged = _rects[first].Union(_rects[second]);
    // The later index goes first, as removing the earlier one would shift it.
    RemoveAt(second);
    RemoveAt(first);
    Add(merged);
}

void Region::RemoveAt(size_t index) {
    std::copy(_rects.begin() + std::ptrdiff_t(index) + 1, _rects.begin() + std::ptrdiff_t(_count),
              _rects.begin() + std::ptrdiff_t(index));
    --_count;
}

std::vector<Rect> Outside(Rect rect, std::span<const Rect> others) {
    std::vector<Rect> parts{rect};
    for (const Rect& other : others) {
        std::vector<Rect> left;
        for (const Rect& part : parts) {
            const Rect hole = part.Intersection(other);
            const Vec2 top = part.Max();
            const Vec2 holeTop = hole.Max();
            // A 2 x 2 hole at (4, 4) in a 10 x 10 part at the origin leaves 40 + 40 + 8 + 8 = 96
            // pixels.
            const std::array bands = hole.IsEmpty()
                                         ? std::array{part, Rect{}, Rect{}, Rect{}}
                                         : std::array{Rect{part.x, part.y, part.width, hole.y - part.y},
                                                      Rect{part.x, holeTop.y, part.width, top.y - holeTop.y},
                                                      Rect{part.x, hole.y, hole.x - part.x, hole.height},
                                                      Rect{holeTop.x, hole.y, top.x - holeTop.x, hole.height}};
            std::ranges::copy_if(bands, std::back_inserter(left), [](Rect band) { return !band.IsEmpty(); });
        }
        parts = std::move(left);
    }
    return parts;
}

}  // namespace Engine
