// The quads of one frame, in the order they are painted. Sprites and glyphs share one texture, and tint, grey, additive
// light and clipping are all worked into the vertices, so only a stencil mask starts a new draw call.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/graphics_device.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_sheet.h"

namespace Engine {

// How something is coloured. The draw list keeps the colours of the last paint that it shaded, and tells paints apart
// field by field (IsSame in draw_list.cpp): a new field must be compared there too.
struct Paint {
    Color tint = Color::White();
    float grey = 0;  // 1 drains all colour.
    bool additive = false;
};

// A corner of a free-form shape.
struct MeshVertex {
    Vec2 position{};
    Vec2 uv{};  // Within the sprite, from (0, 0) at its bottom left to (1, 1).
    Color color = Color::White();
};

enum class MaskMode { Inside, Outside };

class DrawList {
public:
    static constexpr Rect kWholeSprite{0, 0, 1, 1};

    // Empties the list, keeping its memory. `view` is the visible part of the world.
    void Begin(Rect view, float pixelsPerWorldUnit);

    // From the local space of what is added next to the world. Depth is dropped. Read in place where the list is in
    // the world, as most are: this runs for every sprite.
    void SetTransform(const Mat4& localToWorld) {
        if (_worldToList) [[unlikely]]
            return SetTransformThrough(localToWorld);
        TakeTransform(localToWorld);
    }
    // Puts what is added from then on, until Begin, into another space: each transform is taken from the world to it.
    void SetWorldTo(const Mat4& worldToList);
    // Screen pixels to one unit of the view.
    float PixelsPerWorldUnit() const { return _pixelsPerWorldUnit; }
    // Screen pixels to one local unit under the current transform.
    float PixelsPerUnit() const { return _scale * _pixelsPerWorldUnit; }
    Rect View() const { return _view; }
    // The upright bounds of a local rectangle in the world.
    Rect WorldBounds(Rect rect) const {
        const Vec2 centre = ToWorld(rect.Center());
        // Both axes at once, each lane as it would be alone.
        const Vec4 spans = glm::abs(_axes * Vec4(rect.width, rect.width, rect.height, rect.height));
        const Vec2 half = (Vec2(spans.x, spans.y) + Vec2(spans.z, spans.w)) / 2.0f;
        return Rect::FromMinMax(centre - half, centre + half);
    }
    // Whether any of a local rectangle lies within the view and the current clip.
    bool IsVisible(Rect rect) const {
        const Rect shown = WorldBounds(rect).Intersection(_clips.empty() ? _view : _clips.back());
        return shown.width > 0 && shown.height > 0;
    }

    // Stretches a sprite, or the part `uv` of it, over a local rectangle. A negative width or height mirrors it.
    // Sliced, tiled and filled sprites are in sprite_shapes.h.
    void AddSprite(Sprite sprite, Rect rect, const Paint& paint = {}, Rect uv = kWholeSprite);
    // The same for one piece of many, all of which show an art unit at about `artScale` local units.
    void AddPatch(Sprite sprite, Rect rect, const Paint& paint, Rect uv, float artScale);
    // The corners go round the quad, either way.
    void AddQuad(Sprite sprite, const std::array<MeshVertex, 4>& corners, const Paint& paint = {});
    void AddTriangle(Sprite sprite, const std::array<MeshVertex, 3>& corners, const Paint& paint = {});
    void AddLine(Vec2 from, Vec2 to, float width, Color color);

    // Says that a local rectangle is about to be filled with nothing that can be seen through. When it covers the
    // whole view, upright and outside any clip or mask, all that was added before cannot be seen, and is left out.
    void HideBelow(Rect rect);

    // Keeps what follows within a local rectangle (within its upright bounds, if it is turned). Clips nest.
    void PushClip(Rect rect);
    void PopClip();

    // A stencil mask: BeginMask, add its shape (which is not seen), EndMask, add the content, PopMask. The shape counts
    // wherever it is at least half opaque. Masks nest eight deep and cost three draw calls each: prefer a clip.
    void BeginMask();
    void EndMask(MaskMode mode = MaskMode::Inside);
    void PopMask();

    // A glyph that is already on the texture sheet, coloured from `bottom` to `top`. Gain and bias are as in Vertex.
    struct GlyphInk {
        Color bottom;
        Color top;
        float gain = 1;
        float bias = 0;
    };
    void AddGlyph(Rect rect, Rect sheetUv, const GlyphInk& ink, const Paint& paint);
    // Stretches the part `sheetUv` of the texture sheet over a local rectangle, as it is.
    void AddSheetPart(Rect rect, Rect sheetUv);

    // Closes every clip and mask that is still open.
    void ResetState();

    // Begins a list of its own for drawing, on another thread, a part of what `whole` is about to add: in the state
    // that `whole` is in (its view, transform, clips and masks), but placing nothing on the texture sheet. What is
    // drawn into it must leave its clips and masks as they are, as drawables that draw alone do.
    void BeginPart(const DrawList& whole);
    // Whether something drawn into a part left out a sprite that is not on the sheet yet, and which a list that places
    // art would have placed: the part is then not what that list would have drawn.
    bool MissedArt() const { return _missedArt; }
    // Adds parts' quads, one part after another, just as they would have been added here, batched as they would have
    // been, and takes the last one's transform. Their corners are copied on several threads.
    void AddParts(std::span<const DrawList* const> parts);

    std::span<const Vertex> Vertices() const { return std::span(_vertices).first(_vertexCount); }
    std::span<const DrawBatch> Batches() const { return _batches; }

private:
    using Quad = std::array<Vertex, 4>;

    Vec2 AxisX() const { return {_axes.x, _axes.y}; }
    Vec2 AxisY() const { return {_axes.z, _axes.w}; }
    Vec2 ToWorld(Vec2 local) const {
        const Vec4 along = _axes * Vec4(local.x, local.x, local.y, local.y);
        return _origin + Vec2(along.x, along.y) + Vec2(along.z, along.w);
    }
    void TakeTransform(const Mat4& localToList) {
        const Vec4 axisX = localToList[0];
        const Vec4 axisY = localToList[1];
        // Both axes in one write: a sprite's corners read them together, which is slow to do from two narrower
        // writes just made.
        _axes = Vec4(axisX.x, axisX.y, axisY.x, axisY.y);
        _origin = localToList[3];
        _scale = std::sqrt(std::max(axisX.x * axisX.x + axisX.y * axisX.y, axisY.x * axisY.x + axisY.y * axisY.y));
    }
    void SetTransformThrough(const Mat4& localToWorld);
    void Patch(Sprite sprite, Rect rect, const Paint& paint, Rect uv, float artScale);
    void AddFlat(Rect rect, Rect sheetUv, const Vertex& shade);
    // A local rectangle's corners in the list, and those of its part of the sheet, in the order that a quad goes round.
    struct RectCorners {
        std::array<Vec2, 4> positions;
        std::array<Vec2, 4> uvs;
    };
    RectCorners CornersOf(Rect rect, Rect sheetUv) const;
    void AddRect(Rect rect, Rect sheetUv, const Vertex& bottom, const Vertex& top);
    void AddClipped(const Quad& quad);
    void Append(const Quad& quad);
    Vertex& NewCorner() {
        if (_vertexCount == _vertices.size()) _vertices.emplace_back();
        return _vertices[_vertexCount++];
    }
    // Counts a quad that is about to be added, with `first` its first corner, in the last batch or a new one.
    void OpenBatch(const Vertex& first);
    // The colours of a plain sprite's corners in that paint.
    const Vertex& ShadeOfWhite(const Paint& paint);
    // Where a sprite lies on the texture sheet at that detail, placed there if need be and the list may.
    std::optional<Rect> SheetUv(const SpriteEntry& sprite, float pixelsPerArtUnit);
    // Whether any of the quads [first, first + count) needs gain, bias or grey.
    bool UsesEffects(uint32_t firstQuad, uint32_t count) const;

    // The list's corners are the first _vertexCount. The room after them is kept filled from earlier frames, so that
    // parts drawn elsewhere can be copied in on several threads.
    std::vector<Vertex> _vertices;
    size_t _vertexCount = 0;
    std::vector<size_t> _partStarts;
    std::vector<DrawBatch> _batches;

    Rect _view;
    float _pixelsPerWorldUnit = 1;
    Vec2 _origin{};
    // The local x axis in the list, then the y axis. Never across two cache lines, wherever the list is: a sprite's
    // corners read it in one piece just after it is written, and a read across lines waits for the write to finish.
    alignas(16) Vec4 _axes{1, 0, 0, 1};
    float _scale = 1;
    std::optional<Mat4> _worldToList;

    std::vector<Rect> _clips;
    StencilState _stencil;
    std::vector<StencilState> _outerStencils;
    uint8_t _usedBits = 0;
    uint8_t _bitsToClear = 0;

    // Most of what is drawn shares a paint with what was drawn just before it, so the last one is kept.
    std::optional<Paint> _shadedPaint;
    Vertex _shadeOfWhite;

    // The sheet that the sprites' places are on, read for each of them.
    const TextureSheet* _sheet = &TextureSheet::Shared();
    // False in a part, which must leave the texture sheet as it is.
    bool _placesArt = true;
    bool _missedArt = false;
};

}  // namespace Engine
