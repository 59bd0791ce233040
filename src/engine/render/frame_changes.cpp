#include "engine/render/frame_changes.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr size_t kCorners = 4;
// How far ahead a quad that was added or taken away is looked for before the two are taken as changed in place.
constexpr size_t kLookAhead = 32;

// A batch's stencil work and shader, which do not depend on the quads it holds.
bool SameKind(const DrawBatch& a, const DrawBatch& b) {
    return a.stencil == b.stencil && a.clearBits == b.clearBits && a.usesEffects == b.usesEffects;
}

size_t QuadCount(const RenderFrame& frame) {
    return frame.vertices.size() / kCorners;
}

size_t BatchOf(const RenderFrame& frame, size_t quad) {
    const auto after = std::ranges::upper_bound(frame.batches, quad, {},
                                                [](const DrawBatch& batch) { return size_t(batch.firstQuad); });
    return size_t(after - frame.batches.begin()) - 1;
}

// A quad paints the same pixels in the same way in both frames when its corners and its batch are the same. Its
// batch's place counts, since the stencil is cleared and masks are drawn between batches.
bool SameQuad(const RenderFrame& before, size_t i, const RenderFrame& after, size_t j) {
    return i < QuadCount(before) && j < QuadCount(after) &&
           std::ranges::equal(before.vertices.subspan(i * kCorners, kCorners),
                              after.vertices.subspan(j * kCorners, kCorners)) &&
           BatchOf(before, i) == BatchOf(after, j);
}

// The world's bounds of the quads that paint differently.
class Changes {
public:
    void Add(const RenderFrame& frame, size_t first, size_t count) {
        for (const Vertex& corner : frame.vertices.subspan(first * kCorners, count * kCorners)) {
            _min = glm::min(_min, corner.position);
            _max = glm::max(_max, corner.position);
        }
    }
    bool Any() const { return _min.x <= _max.x; }
    Rect Bounds() const { return Rect::FromMinMax(_min, _max); }

private:
    Vec2 _min{INFINITY};
    Vec2 _max{-INFINITY};
};

Rect ToPixels(const RenderFrame& frame, Rect world) {
    const Vec2 scale = frame.viewport.Size() / frame.view.Size();
    const Vec2 min = frame.viewport.Min() + (world.Min() - frame.view.Min()) * scale;
    const Vec2 max = frame.viewport.Min() + (world.Max() - frame.view.Min()) * scale;
    // Whole pixels, and one more all round for rounding, within the viewport.
    const Rect shown = Rect::FromMinMax(glm::floor(min) - 1.0f, glm::ceil(max) + 1.0f).Intersection(frame.viewport);
    if (shown.width <= 0 || shown.height <= 0) return {};
    return Rect::FromMinMax(glm::floor(shown.Min()), glm::ceil(shown.Max()));
}

}  // namespace

std::optional<Rect> ChangedPixels(const RenderFrame& before, const RenderFrame& after) {
    if (before.surfaceSize != after.surfaceSize || before.viewport != after.viewport || before.view != after.view ||
        before.background != after.background || before.barColor != after.barColor ||
        !std::ranges::equal(before.batches, after.batches, SameKind) || after.view.width <= 0 ||
        after.view.height <= 0) {
        return std::nullopt;
    }
    const float halfViewport = after.viewport.width * after.viewport.height / 2;

    // Walks both lists of quads in step. Where they part, the nearest quad at which they meet again is looked for,
    // so that one quad put in or taken out does not make all that follows it differ.
    Changes changes;
    const size_t beforeCount = QuadCount(before);
    const size_t afterCount = QuadCount(after);
    for (size_t i = 0, j = 0; i < beforeCount || j < afterCount;) {
        if (SameQuad(before, i, after, j)) {
            ++i;
            ++j;
            continue;
        }
        size_t gone = std::min<size_t>(1, beforeCount - i);
        size_t added = std::min<size_t>(1, afterCount - j);
        for (size_t ahead = 1; ahead <= kLookAhead; ++ahead) {
            if (SameQuad(before, i, after, j + ahead)) {
                gone = 0;
                added = ahead;
                break;
            }
            if (SameQuad(before, i + ahead, after, j)) {
                gone = ahead;
                added = 0;
                break;
            }
        }
        changes.Add(before, i, gone);
        changes.Add(after, j, added);
        i += gone;
        j += added;
        if (changes.Any()) {
            const Rect pixels = ToPixels(after, changes.Bounds());
            if (pixels.width * pixels.height >= halfViewport) return std::nullopt;
        }
    }
    return changes.Any() ? ToPixels(after, changes.Bounds()) : Rect{};
}

size_t SameLeadingQuads(const RenderFrame& before, const RenderFrame& after) {
    size_t quad = 0;
    while (SameQuad(before, quad, after, quad)) {
        ++quad;
    }
    return quad;
}

}  // namespace Engine
