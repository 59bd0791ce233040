// Paints the graphics on and below its node into a picture of their own, and shows that one picture under the node's
// transform for as long as they would draw just the same in the node's own space. Many layers that only move, turn or
// scale together, as a pulsing button does, then cost one layer a frame: on a software rasteriser, which pays for every
// layer of every pixel, that is most of what they cost. It suits what seldom changes within: while what it holds
// changes, that is drawn as it is, and it is a picture again once it has held still for a few frames.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/texture_sheet.h"
#include "engine/ui/canvas_element.h"

namespace Engine {

class PictureCache final : public CanvasElement {
public:
    // The largest local scale that the node takes: the picture is made at that size, so that it is only ever shown
    // smaller, which keeps it sharp.
    float LargestScale() const { return _largestScale; }
    void SetLargestScale(float scale) { _largestScale = scale; }

    // For the canvas: `draw` adds all that the node and its subtree draw to the list that it is given. Adds that to
    // `list`, whose transform is the node's, as the picture; false when it must be drawn as it is instead.
    bool Show(DrawList& list, const std::function<void(DrawList&)>& draw);
    // Whether it was shown as a picture when it was last drawn.
    bool WasPictured() const { return _pictured; }

private:
    struct Quads {
        std::vector<Vertex> vertices;
        std::vector<DrawBatch> batches;

        void Take(const DrawList& list);
        // Within a small fraction of a pixel, which is all that the node's own transform changes in them.
        bool IsLike(const DrawList& list) const;
    };

    float _largestScale = 1;
    // What the subtree draws in this frame, in the picture's pixels, and what it drew in the last.
    DrawList _fresh;
    Quads _last;
    int _framesHeld = 0;
    // What the picture on the sheet was painted from, where, and at how many of its pixels to one local unit.
    Quads _painted;
    Rect _pixels;
    float _pixelsPerUnit = 0;
    SheetSlot _slot;
    bool _pictured = false;
};

}  // namespace Engine
