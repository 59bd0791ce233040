#include "engine/render/frame_changes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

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

// The batch that holds a quad, counted from 1; 0 before the first.
size_t BatchOf(const RenderFrame& frame, size_t quad) {
    return size_t(std::ranges::upper_bound(frame.batches, quad, {}, &DrawBatch::firstQuad) - frame.batches.begin());
}

// A quad paints the same pixels in the same way in both frames when its corners and its batch are the same. Its
// batch's place counts, since the stencil is cleared and masks are drawn between batches.
class QuadMatcher {
public:
    QuadMatcher(const RenderFrame& before, const RenderFrame& after)
        : _before(before), _after(after), _sameBatches(std::ranges::equal(before.batches, after.batches)) {}

    // How many quads from `quad` on are alike to the bit in both, at the same place in the same batches: at rest that
    // is nearly all of them, and a block of them is compared at once.
    size_t AlikeFrom(size_t quad) const {
        if (!_sameBatches) return 0;
        constexpr size_t kBlock = 64;
        const size_t count = std::min(QuadCount(_before), QuadCount(_after));
        const auto alike = [&](size_t first, size_t quads) {
            return std::memcmp(&_before.vertices[first * kCorners], &_after.vertices[first * kCorners],
                               quads * kCorners * sizeof(Vertex)) == 0;
        };
        // Where the frames part here, as they do all along in a frame that moves, one quad tells.
        if (quad >= count || !alike(quad, 1)) return 0;
        size_t end = quad + 1;
        while (end + kBlock <= count && alike(end, kBlock))
            end += kBlock;
        while (end < count && alike(end, 1))
            ++end;
        return end - quad;
    }

    bool Same(size_t i, size_t j) const {
        if (i >= QuadCount(_before) || j >= QuadCount(_after)) return false;
        return std::ranges::equal(_before.vertices.subspan(i * kCorners, kCorners),
                                  _after.vertices.subspan(j * kCorners, kCorners)) &&
               BatchOf(_before, i) == BatchOf(_after, j);
    }

private:
    const RenderFrame& _before;
    const RenderFrame& _after;
    bool _sameBatches = false;
};

Rect ToPixels(const RenderFrame& frame, Rect world) {
    const Vec2 scale = frame.viewport.Size() / frame.view.Size();
    const Vec2 min = frame.viewport.Min() + (world.Min() - frame.view.Min()) * scale;
    const Vec2 max = frame.viewport.Min() + (world.Max() - frame.view.Min()) * scale;
    // Whole pixels, and one more all round for rounding, within the viewport.
    const Rect shown = Rect::FromMinMax(glm::floor(min) - 1.0f, glm::ceil(max) + 1.0f).Intersection(frame.viewport);
    if (shown.IsEmpty()) return {};
    return Rect::FromMinMax(glm::floor(shown.Min()), glm::ceil(shown.Max()));
}

// The pixels of each of `count` quads from `first` on, on the surface of `shown`; returns what they reach together.
Rect AddQuads(Region& region, const RenderFrame& frame, size_t first, size_t count, const RenderFrame& shown) {
    Rect reached;
    for (size_t quad = first; quad < first + count; ++quad) {
        const Rect pixels = ToPixels(shown, BoundsOf(frame.vertices.subspan(quad * kCorners, kCorners)));
        region.Add(pixels);
        reached = reached.Union(pixels);
    }
    return reached;
}

}  // namespace

FrameChanges CompareFrames(const RenderFrame& before, const RenderFrame& after) {
    if (before.surfaceSize != after.surfaceSize || before.viewport != after.viewport || before.view != after.view ||
        before.background != after.background || before.barColor != after.barColor ||
        !std::ranges::equal(before.batches, after.batches, SameKind) || after.view.width <= 0 ||
        after.view.height <= 0) {
        return {.changed = Region::Everywhere()};
    }
    const float halfViewport = after.viewport.Area() / 2;

    // Walks both lists of quads in step. Where they part, the nearest quad at which they meet again is looked for,
    // so that one quad put in or taken out does not make all that follows it differ.
    QuadMatcher same(before, after);
    Region changed;
    std::vector<QuadEdit> edits;
    std::optional<size_t> leading;
    const size_t beforeCount = QuadCount(before);
    const size_t afterCount = QuadCount(after);
    for (size_t i = 0, j = 0; i < beforeCount || j < afterCount;) {
        if (i == j) {
            const size_t alike = same.AlikeFrom(i);
            i += alike;
            j += alike;
            if (i >= beforeCount && j >= afterCount) break;
        }
        if (same.Same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        // The walks are still in step where they first part.
        if (!leading) leading = i;
        size_t gone = std::min<size_t>(1, beforeCount - i);
        size_t added = std::min<size_t>(1, afterCount - j);
        for (size_t ahead = 1; ahead <= kLookAhead; ++ahead) {
            if (same.Same(i, j + ahead)) {
                gone = 0;
                added = ahead;
                break;
            }
            if (same.Same(i + ahead, j)) {
                gone = ahead;
                added = 0;
                break;
            }
        }
        const Rect pixels = AddQuads(changed, before, i, gone, after).Union(AddQuads(changed, after, j, added, after));
        edits.push_back({.beforeQuad = i, .gone = gone, .afterQuad = j, .added = added, .pixels = pixels});
        i += gone;
        j += added;
        if (changed.Area() >= halfViewport) return {.changed = Region::Everywhere()};
    }
    return {.changed = changed,
            .sameLeadingQuads = leading.value_or(std::min(beforeCount, afterCount)),
            .edits = std::move(edits)};
}

FrameChanges DrawnFrom(const RenderFrame& frame, std::span<const Rect> sheetParts) {
    if (sheetParts.empty()) return {.sameLeadingQuads = QuadCount(frame)};
    // A texel more all round, which filtering reaches.
    const auto reaches = [](Rect texels, Rect part) {
        return Rect::FromMinMax(part.Min() - 1.0f, part.Max() + 1.0f).Overlaps(texels);
    };
    Rect all = sheetParts.front();
    for (const Rect& part : sheetParts) {
        all = all.Union(part);
    }
    constexpr Vec2 kSheet{GraphicsDevice::kTextureWidth, GraphicsDevice::kTextureHeight};
    Region drawn;
    std::vector<QuadEdit> edits;
    std::optional<size_t> first;
    for (size_t quad = 0; quad < QuadCount(frame); ++quad) {
        Vec2 min{INFINITY};
        Vec2 max{-INFINITY};
        for (const Vertex& corner : frame.vertices.subspan(quad * kCorners, kCorners)) {
            min = glm::min(min, corner.uv * kSheet);
            max = glm::max(max, corner.uv * kSheet);
        }
        const Rect texels = Rect::FromMinMax(min, max);
        if (!reaches(texels, all) ||
            std::ranges::none_of(sheetParts, [&](const Rect& part) { return reaches(texels, part); })) {
            continue;
        }
        const Rect pixels = AddQuads(drawn, frame, quad, 1, frame);
        edits.push_back({.beforeQuad = quad, .gone = 1, .afterQuad = quad, .added = 1, .pixels = pixels});
        if (!first) first = quad;
    }
    return {.changed = drawn, .sameLeadingQuads = first.value_or(QuadCount(frame)), .edits = std::move(edits)};
}

}  // namespace Engine
