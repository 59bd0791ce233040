// Where two frames can look different, so that a device that keeps what it drew last need paint only that part again.
#pragma once

#include <optional>
#include <span>

#include "engine/render/graphics_device.h"

namespace Engine {

// The pixels, from the bottom left of the surface, in which `after` drawn whole may differ from `before` drawn whole:
// the bounds of every quad that is not in both, in the same order and in a batch of the same place and kind. Empty
// when the two look alike. None when all of the surface may differ: the surface, the viewport, the view or a colour has
// changed, the batches have been laid out anew, or the change spreads over half of the viewport or more, which is as
// well drawn whole.
std::optional<Rect> ChangedPixels(const RenderFrame& before, const RenderFrame& after);

// How many of the first quads of `after` are those of `before`, in the same batches: what they paint is the same in
// both wherever the two frames' surface, viewport, view and colours are.
size_t SameLeadingQuads(const RenderFrame& before, const RenderFrame& after);

// Both of the above from one walk over the quads: the leading quads count only where the changed pixels are set.
struct FrameChanges {
    std::optional<Rect> changedPixels;
    size_t sameLeadingQuads = 0;
};
FrameChanges CompareFrames(const RenderFrame& before, const RenderFrame& after);

// Where a frame may look different from the last one though its quads are the same, once some parts of the texture,
// given in pixels from its top left, were sent again: the pixels that its quads paint from them, and how many of its
// first quads paint from none of them.
FrameChanges DrawnFrom(const RenderFrame& frame, std::span<const Rect> sheetParts);

}  // namespace Engine
