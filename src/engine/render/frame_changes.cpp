#include "engine/render/frame_changes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr size_t kCorners = 4;
// How far ahead a quad that was added or taken away is looked for before the two are taken as changed in place.
constexpr size_t kLookAhead = 32;

size_t QuadCount(const RenderFrame& frame) {
    return frame.vertices.size() / kCorners;
}

// The batch that holds a quad, counted from 1; 0 before the first.
size_t BatchOf(const RenderFrame& frame, size_t quad) {
    return size_t(std::ranges::upper_bound(frame.batches, quad, {}, &DrawBatch::firstQuad) - frame.batches.begin());
}

// The quad after the last that BatchOf puts in a batch.
size_t BatchEnd(const RenderFrame& frame, size_t batch) {
    return batch < frame.batches.size() ? size_t(frame.batches[batch].firstQuad) : QuadCount(frame);
}

// What the stencil does to the quads of each batch of two frames, told by number: two batches of the same number treat
// alike whatever they draw, though a mask that came or went before them has their masks take other bits. A batch
// either paints or writes a mask, tested against the masks that are open; a mask is known by its shape, the quads that
// wrote it and how they were tested, whatever bit it holds. The shader does not count: a quad with no gain, bias or
// grey paints the same by either.
class StencilUse {
public:
    static constexpr int kBits = 8;

    // Each mask tested, as the number of its shape (0: none written since its bit was cleared) and whether what it
    // holds is shown inside it, in the order of those numbers.
    struct Use {
        bool writes = false;
        uint8_t count = 0;
        std::array<std::pair<uint32_t, bool>, kBits> tests{};

        bool operator==(const Use&) const = default;
    };
    struct Shape {
        std::span<const Vertex> vertices;
        uint32_t use = 0;  // How its quads were drawn.
    };
    // Kept from one comparison to the next, so that comparing frames at rest takes no memory.
    struct Numbers {
        std::vector<Use> uses;
        std::vector<Shape> shapes;
        std::vector<uint32_t> before;
        std::vector<uint32_t> after;
    };

    // Both frames are numbered together, so that a number means the same in either.
    StencilUse(const RenderFrame& before, const RenderFrame& after, Numbers& numbers) : _numbers(numbers) {
        _numbers.uses.assign(1, Use{});
        _numbers.shapes.clear();
        Number(before, _numbers.before);
        Number(after, _numbers.after);
    }

    // By batch, counted from 1 as BatchOf does.
    uint32_t Before(size_t batch) const { return _numbers.before[batch]; }
    uint32_t After(size_t batch) const { return _numbers.after[batch]; }

private:
    static constexpr uint32_t kNoBatch = UINT32_MAX;

    template <class T>
    static uint32_t Numbered(std::vector<T>& known, const T& item, auto same) {
        const auto found = std::ranges::find_if(known, [&](const T& other) { return same(other, item); });
        if (found != known.end()) return uint32_t(found - known.begin());
        known.push_back(item);
        return uint32_t(known.size() - 1);
    }

    // Shapes are numbered from 1.
    uint32_t NumberShape(const Shape& shape) {
        return 1 + Numbered(_numbers.shapes, shape, [](const Shape& a, const Shape& b) {
                   return a.use == b.use && std::ranges::equal(a.vertices, b.vertices);
               });
    }

    void Number(const RenderFrame& frame, std::vector<uint32_t>& numbers) {
        numbers.assign(1, kNoBatch);
        // The shape that each bit holds, and the one being written, which may run over several batches.
        std::array<uint32_t, kBits> held{};
        std::optional<Shape> writing;
        uint8_t writingBit = 0;
        for (size_t b = 0; b < frame.batches.size(); ++b) {
            const DrawBatch& batch = frame.batches[b];
            const StencilState stencil = batch.stencil;
            const bool goesOn = writing && batch.clearBits == 0 && frame.batches[b - 1].stencil == stencil;
            if (writing && !goesOn) {
                held[size_t(std::countr_zero(writingBit))] = NumberShape(*writing);
                writing.reset();
            }
            Use use{.writes = stencil.writeBit != 0};
            for (int bit = 0; bit < kBits; ++bit) {
                if ((batch.clearBits >> bit & 1) != 0) held[size_t(bit)] = 0;
                if ((stencil.testBits >> bit & 1) != 0) {
                    use.tests[use.count++] = {held[size_t(bit)], (stencil.value >> bit & 1) != 0};
                }
            }
            std::sort(use.tests.begin(), use.tests.begin() + use.count);
            numbers.push_back(Numbered(_numbers.uses, use, std::equal_to<>()));
            if (stencil.writeBit == 0) continue;
            const size_t end = std::min<size_t>(batch.firstQuad + batch.quadCount, QuadCount(frame));
            const size_t first = std::min<size_t>(batch.firstQuad, end);
            if (!goesOn) {
                writing = Shape{.vertices = frame.vertices.subspan(first * kCorners, 0), .use = numbers.back()};
                writingBit = stencil.writeBit;
            }
            writing->vertices = {writing->vertices.data(), writing->vertices.size() + (end - first) * kCorners};
        }
    }

    Numbers& _numbers;
};

// A quad paints the same pixels in the same way in both frames when its corners are the same, and its batch does the
// same with the stencil.
class QuadMatcher {
public:
    QuadMatcher(const RenderFrame& before, const RenderFrame& after, StencilUse::Numbers& numbers)
        : _before(before), _after(after), _stencil(before, after, numbers) {}

    // How many quads from `i` in `before` and `j` in `after` on are alike to the bit in both, in batches that use the
    // stencil alike: at rest that is nearly all of them, and a block of them is compared at once.
    size_t AlikeFrom(size_t i, size_t j) const {
        constexpr size_t kBlock = 64;
        const auto alike = [&](size_t from, size_t to, size_t quads) {
            return std::memcmp(&_before.vertices[from * kCorners], &_after.vertices[to * kCorners],
                               quads * kCorners * sizeof(Vertex)) == 0;
        };
        size_t passed = 0;
        while (i + passed < QuadCount(_before) && j + passed < QuadCount(_after)) {
            const size_t from = i + passed;
            const size_t to = j + passed;
            const size_t beforeBatch = BatchOf(_before, from);
            const size_t afterBatch = BatchOf(_after, to);
            if (beforeBatch == 0 || afterBatch == 0 || _stencil.Before(beforeBatch) != _stencil.After(afterBatch))
                break;
            // To the end of the shorter of the two batches.
            const size_t run = std::min(BatchEnd(_before, beforeBatch) - from, BatchEnd(_after, afterBatch) - to);
            // Where the frames part here, as they do all along in a frame that moves, one quad tells.
            if (run == 0 || !alike(from, to, 1)) break;
            size_t end = 1;
            while (end + kBlock <= run && alike(from + end, to + end, kBlock))
                end += kBlock;
            while (end < run && alike(from + end, to + end, 1))
                ++end;
            passed += end;
            if (end < run) break;
        }
        return passed;
    }

    bool Same(size_t i, size_t j) const {
        if (i >= QuadCount(_before) || j >= QuadCount(_after)) return false;
        const size_t beforeBatch = BatchOf(_before, i);
        const size_t afterBatch = BatchOf(_after, j);
        return beforeBatch != 0 && afterBatch != 0 && _stencil.Before(beforeBatch) == _stencil.After(afterBatch) &&
               std::ranges::equal(_before.vertices.subspan(i * kCorners, kCorners),
                                  _after.vertices.subspan(j * kCorners, kCorners));
    }

private:
    const RenderFrame& _before;
    const RenderFrame& _after;
    StencilUse _stencil;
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
        before.background != after.background || before.barColor != after.barColor || after.view.width <= 0 ||
        after.view.height <= 0) {
        return {.changed = Region::Everywhere()};
    }
    const float halfViewport = after.viewport.Area() / 2;

    // Walks both lists of quads in step. Where they part, the nearest quad at which they meet again is looked for,
    // so that one quad put in or taken out does not make all that follows it differ.
    thread_local StencilUse::Numbers numbers;
    QuadMatcher same(before, after, numbers);
    Region changed;
    std::vector<QuadEdit> edits;
    std::optional<size_t> leading;
    const size_t beforeCount = QuadCount(before);
    const size_t afterCount = QuadCount(after);
    for (size_t i = 0, j = 0; i < beforeCount || j < afterCount;) {
        const size_t alike = same.AlikeFrom(i, j);
        i += alike;
        j += alike;
        if (i >= beforeCount && j >= afterCount) break;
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
