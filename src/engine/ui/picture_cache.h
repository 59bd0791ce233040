// Paints the graphics on and below its node into a picture of their own, and shows that one picture under the node's
// transform for as long as they would draw just the same in the node's own space. Many layers that only move, turn or
// scale together, as a pulsing button does, then cost one layer a frame, which is most of what they cost a software
// rasteriser, and so do those whose parent moves or scales them, as a pulse on a node above the button does: they are
// painted again for a parent's scale only when it grows past the one that they were last painted at, or falls well
// below it. It suits what seldom changes within: a step, as a label that ticks takes, is painted again at once; what
// keeps changing is drawn as it is until it has held still for a few frames.
//
// A picture is shown as painted only while the subtree draws the very quads that it was painted from, by the frame's
// own arithmetic: a glyph's edge is a pixel wide at any size, and a corner a rounding away can move it across a pixel's
// centre, some 30 levels of 255 on the play button (a pulse's scales on either side of its smallest part so in their
// last bit). A pose that is a painted one but for that or a move by whole pixels is shown from that picture, moved;
// another is resampled, which softens edges by up to half a pixel. Once it has held still for a while, each pose that
// the node holds for more than one draw gets a picture of its own, up to a few dozen. While some of the subtree lies
// out of the view, as on a page that slides in, it is drawn as it is: a picture would hold only what is in view.
//
// Even as painted, a pixel that the subtree only partly covers, as along its soft rims, may be 2 levels off: the
// picture's layers are blended once, to 8 bits, and then on what lies below, where drawn as it is each layer is blended
// on that in turn. An 8-bit picture cannot do better without holding what lies below as well.
//
// On a node with a sorting group in a scene (GroupPicture), it shows all that the group draws. One that follows whole
// pixels suits a subtree that only slides, as a shelf on a conveyor: it is shown from its picture moved by the whole
// pixels nearest to each pose, so that it stays sharp and is painted again only when what it draws changes, up to
// half a pixel from where it is drawn as it is; and it is painted even while some of it lies out of the view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/sorting_group.h"
#include "engine/render/texture_sheet.h"
#include "engine/ui/canvas_element.h"

namespace Engine {

class PictureCache final : public CanvasElement, public GroupPicture {
public:
    // For the canvas: `draw` adds all that the node and its subtree draw to the list that it is given. Adds that to
    // `list` as a picture; false when it must be drawn as it is instead.
    bool Show(DrawList& list, const std::function<void(DrawList&)>& draw) override;
    void SetFollowsWholePixels(bool follows) { _followsWholePixels = follows; }
    // Whether it was shown as a picture when it was last drawn, and whether that picture was painted from just what the
    // subtree drew then.
    bool WasPictured() const { return _pictured; }
    bool WasShownAsPainted() const { return _shownAsPainted; }
    // How many pictures of what it holds it keeps, one for each pose.
    size_t PictureCount() const { return _pictures.size(); }
    // How many pictures it has painted, each a pass over all that the subtree draws.
    int64_t PaintCount() const { return _paintCount; }
    // Where what it holds was drawn when it was last drawn, in the world; empty when it drew nothing.
    Rect DrawnBounds() const { return _drawnBounds; }

protected:
    void OnDestroy() override;

private:
    // What the subtree draws, and at about how many of the screen's pixels to one of the node's own units.
    struct Quads {
        std::vector<Vertex> vertices;
        std::vector<DrawBatch> batches;
        float pixelsPerUnit = 0;

        void Take(const DrawList& list, float scale = 0);
        // The same scale, and within a small fraction of a pixel, which is all that the node's own transform changes.
        bool IsLike(const DrawList& list, float scale) const;
    };
    // Where the node's own space lies on the screen's pixels: the pixels that each of its axes runs, and where its
    // origin is.
    struct Pose {
        Vec2 x{};
        Vec2 y{};
        Vec2 origin{};

        // The same but for a move by whole pixels, over a picture that many pixels across; or by any move.
        bool IsLike(const Pose& other, float across, bool anyMove = false) const;
        Mat4 ToPixels() const;
    };
    // What a frame paints on: a picture holds what the frame would paint only where it is all the same.
    struct Frame {
        glm::ivec2 surfaceSize{};
        Rect viewport;
        Rect view;
        float pixelsPerWorldUnit = 0;

        bool operator==(const Frame&) const = default;
    };
    struct Picture {
        Pose pose;
        // On the screen's pixels, from the bottom left of the view, in its pose.
        Rect pixels;
        SheetSlot slot;
        // What it was painted from: the subtree's quads in the world, and the frame's geometry.
        Frame frame;
        std::shared_ptr<const Quads> quads;

        // Whether the subtree, drawn into `posed`, draws just what it was painted from, to the bit, on such a frame.
        bool IsOf(const DrawList& posed, const Frame& now) const;
    };

    // Paints a picture of the subtree as it was last drawn into `_posed`, in that pose; false when there is no room
    // for it or some of it lies out of the view.
    bool Paint(const DrawList& list, const Frame& frame, const Pose& pose);
    void FreePictures();

    // What the subtree draws in this draw, in the node's own space at about the size of the screen's pixels, what it
    // drew in the last, and what the pictures were painted from.
    DrawList _fresh;
    Quads _last;
    Quads _painted;
    // What it draws in this draw, in the world, just as into the frame.
    DrawList _posed;
    std::vector<Picture> _pictures;
    // Counted in draws: when what the subtree draws last changed, when it was painted, since when the node has held
    // its pose, and when a picture for a pose last could not be painted.
    int64_t _draws = 0;
    int64_t _changedAt = 0;
    int64_t _paintedAt = 0;
    int64_t _poseHeldSince = 0;
    int64_t _refusedAt = INT64_MIN / 2;
    int64_t _paintCount = 0;
    Pose _lastPose;
    Rect _drawnBounds;
    // The parent's scale that what it drew last was taken at.
    float _takenAtParentScale = 0;
    // Whether what it drew before its last change had held still.
    bool _steadyBefore = false;
    bool _pictured = false;
    bool _shownAsPainted = false;
    bool _followsWholePixels = false;
};

}  // namespace Engine
