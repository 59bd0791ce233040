// Where two frames can look different, so that a device that keeps what it drew last need paint only that part again.
#pragma once

#include <span>
#include <vector>

#include "engine/render/graphics_device.h"
#include "engine/render/region.h"

namespace Engine {

// Where `after` drawn whole may differ from `before` drawn whole, in pixels from the bottom left of the surface: each
// quad that is not in both, in the same order and drawn through the same masks, or through none. A mask is known by
// the quads of its shape, whatever stencil bit it takes, so that one that comes or goes changes its shape and what it
// holds, and what comes after it is the same though its own masks take other bits. Empty when the two look alike. All
// of the surface when the surface, the viewport, the view or a colour has changed, the view has no area, or the change
// takes half of the viewport or more, which is as well drawn whole.
//
// And how many of the first quads of `after` are those of `before`, drawn alike: what they paint is the same in both
// wherever the two frames' surface, viewport, view and colours are. It counts only where the change is not
// everywhere.
//
// And each run of quads where the two part: what a change below something painted over it does there.
struct QuadEdit {
    // `gone` quads of `before` from `beforeQuad` on gave way to `added` quads of `after` from `afterQuad` on.
    size_t beforeQuad = 0;
    size_t gone = 0;
    size_t afterQuad = 0;
    size_t added = 0;
    // What the quads of both reach, in pixels; nothing when they are off the viewport.
    Rect pixels;

    bool operator==(const QuadEdit&) const = default;
};
struct FrameChanges {
    Region changed;
    size_t sameLeadingQuads = 0;
    std::vector<QuadEdit> edits;
};
FrameChanges CompareFrames(const RenderFrame& before, const RenderFrame& after);

// Where a frame may look different from the last one though its quads are the same, once some parts of the texture,
// given in pixels from its top left, were sent again: the pixels that its quads paint from them, how many of its first
// quads paint from none of them, and each quad that does as an edit of itself.
FrameChanges DrawnFrom(const RenderFrame& frame, std::span<const Rect> sheetParts);

}  // namespace Engine
