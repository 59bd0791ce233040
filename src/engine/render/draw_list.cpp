#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/parallel.h"
#include "engine/core/prefetch.h"
#include "engine/render/atlas.h"

namespace Engine {
namespace {

// How many quads ahead of the one being written the room for another is asked for.
constexpr size_t kQuadsAhead = 8;

uint8_t ToByte(float share) {
    // Written so that a share that is not a number gives 0.
    if (!(share > 0)) return 0;
    // Halves round up, as std::lround has them, without its call: this runs for every corner of every quad. The
    // remainder after the whole part is exact below 2^24.
    const float value = std::min(share, 1.0f) * 255;
    const int whole = int(value);
    return uint8_t(whole + (value - float(whole) >= 0.5f ? 1 : 0));
}

[[gnu::hot]] Vertex Shade(Color color, const Paint& paint) {
    color = color * paint.tint;
    const float alpha = Clamp01(color.a);
    return {.color = {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha),
                      ToByte(Clamp01(color.b) * alpha), ToByte(paint.additive ? 0 : alpha)},
            .grey = paint.grey};
}

// The same to the bit, so that a paint that is kept gives exactly what it would give afresh.
bool IsSame(const Paint& a, const Paint& b) {
    const auto same = [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); };
    return same(a.tint.r, b.tint.r) && same(a.tint.g, b.tint.g) && same(a.tint.b, b.tint.b) &&
           same(a.tint.a, b.tint.a) && same(a.grey, b.grey) && a.additive == b.additive;
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto channel = [t](uint8_t a, uint8_t b) { return ToByte(Lerp(float(a), float(b), t) / 255); };
    Vertex vertex = from;
    vertex.position = Lerp(from.position, to.position, t);
    vertex.uv = Lerp(from.uv, to.uv, t);
    vertex.color = {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
                    channel(from.color.b, to.color.b), channel(from.color.a, to.color.a)};
    return vertex;
}

bool Encloses(Rect outer, Rect inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// What is left of a quad after cuts along the axes.
struct Polygon {
    // Each of the four cuts adds a corner to a convex quad, and at most half as many again to a folded one.
    std::array<Vertex, 20> corners;
    size_t count = 0;

    // Keeps the side on which `(position[axis] - limit) * side` is not negative.
    void Cut(int axis, float limit, float side) {
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count; ++i) {
            const Vertex& from = whole.corners[i];
            const Vertex& to = whole.corners[(i + 1) % whole.count];
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0) corners[count++] = from;
            if (fromDepth * toDepth < 0) corners[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        }
    }
};

bool HasEffects(const Vertex& first) {
    return first.gain != 1 || first.bias != 0 || first.grey != 0;
}

// Local units to one art unit along a side of a free-form shape; 0 if the side spans none of the sprite.
float ArtScaleAlong(const MeshVertex& from, const MeshVertex& to, Vec2 spriteSize) {
    const float artUnits = glm::length((to.uv - from.uv) * spriteSize);
    return artUnits > 0 ? glm::distance(from.position, to.position) / artUnits : 0;
}

}  // namespace

[[gnu::hot]] void DrawList::Begin(Rect view, float pixelsPerWorldUnit) {
    _sheet = &TextureSheet::Shared();
    _vertexCount = 0;
    _batches.clear();
    _view = view;
    _pixelsPerWorldUnit = pixelsPerWorldUnit;
    _usedBits = 0;
    _bitsToClear = 0;
    _worldToList.reset();
    _placesArt = true;
    _missedArt = false;
    ResetState();
    SetTransform(Mat4(1));
}

void DrawList::BeginPart(const DrawList& whole) {
    _sheet = whole._sheet;
    _vertexCount = 0;
    _batches.clear();
    _view = whole._view;
    _pixelsPerWorldUnit = whole._pixelsPerWorldUnit;
    _origin = whole._origin;
    _axes = whole._axes;
    _scale = whole._scale;
    _worldToList = whole._worldToList;
    _clips = whole._clips;
    _stencil = whole._stencil;
    _outerStencils = whole._outerStencils;
    _usedBits = whole._usedBits;
    // Bits that are to be cleared are cleared by the whole list's next batch, wherever that comes from.
    _bitsToClear = 0;
    _placesArt = false;
    _missedArt = false;
}

void DrawList::AddParts(std::span<const DrawList* const> parts) {
    _partStarts.clear();
    size_t total = _vertexCount;
    for (const DrawList* part : parts) {
        _partStarts.push_back(total);
        total += part->_vertexCount;
    }
    if (_vertices.size() < total) _vertices.resize(total);
    Parallel::For(parts.size(), 1, [&](size_t, size_t begin, size_t end) {
        for (size_t p = begin; p < end; ++p) {
            std::copy_n(parts[p]->_vertices.data(), parts[p]->_vertexCount, _vertices.data() + _partStarts[p]);
        }
    });
    _vertexCount = total;

    // As OpenBatch would have counted each quad: a part's batch joins the last one here when that tests the same
    // stencil and has room, and what does not fit starts another.
    for (size_t p = 0; p < parts.size(); ++p) {
        const auto offset = uint32_t(_partStarts[p] / std::tuple_size_v<Quad>);
        for (const DrawBatch& batch : parts[p]->_batches) {
            const uint32_t end = offset + batch.firstQuad + batch.quadCount;
            for (uint32_t quad = offset + batch.firstQuad; quad < end;) {
                if (_batches.empty() || _batches.back().stencil != batch.stencil || _bitsToClear != 0 ||
                    batch.clearBits != 0 || _batches.back().quadCount == DrawBatch::kMaxQuads) {
                    _batches.push_back({.firstQuad = quad,
                                        .stencil = batch.stencil,
                                        .clearBits = uint8_t(std::exchange(_bitsToClear, 0) | batch.clearBits)});
                }
                DrawBatch& into = _batches.back();
                const uint32_t taken = std::min(end - quad, DrawBatch::kMaxQuads - into.quadCount);
                into.quadCount += taken;
                into.usesEffects |= taken == batch.quadCount ? batch.usesEffects : UsesEffects(quad, taken);
                quad += taken;
            }
        }
    }
    if (parts.empty()) return;
    const DrawList& last = *parts.back();
    _origin = last._origin;
    _axes = last._axes;
    _scale = last._scale;
}

bool DrawList::UsesEffects(uint32_t firstQuad, uint32_t count) const {
    for (size_t quad = firstQuad; quad < size_t(firstQuad) + count; ++quad) {
        if (HasEffects(_vertices[quad * std::tuple_size_v<Quad>])) return true;
    }
    return false;
}

[[gnu::always_inline]] inline std::optional<Rect> DrawList::SheetUv(const SpriteEntry& sprite, float pixelsPerArtUnit) {
    if (sprite.KeepsLastUv(pixelsPerArtUnit, *_sheet)) [[likely]]
        return sprite.lastUv.uv;
    if (_placesArt) return sprite.SheetUv(pixelsPerArtUnit);
    const std::optional<Rect> uv = sprite.PlacedUv(pixelsPerArtUnit);
    _missedArt = _missedArt || !uv;
    return uv;
}

void DrawList::SetWorldTo(const Mat4& worldToList) {
    _worldToList = worldToList;
    SetTransform(Mat4(1));
}

[[gnu::hot]] void DrawList::ResetState() {
    _clips.clear();
    _outerStencils.clear();
    _stencil = {};
}

void DrawList::SetTransformThrough(const Mat4& localToWorld) {
    TakeTransform(*_worldToList * localToWorld);
}

[[gnu::hot]] void DrawList::AddSprite(Sprite sprite, Rect rect, const Paint& paint, Rect uv) {
    if (!sprite) return;
    // The sprite's size, read here rather than through Sprite: this runs for every sprite of every frame.
    const SpriteEntry& entry = *sprite.Entry();
    const Vec2 artScale = glm::abs(rect.Size() / (uv.Size() * Vec2(entry.width, entry.height)));
    Patch(sprite, rect, paint, uv, std::max(artScale.x, artScale.y));
}

void DrawList::AddPatch(Sprite sprite, Rect rect, const Paint& paint, Rect uv, float artScale) {
    Patch(sprite, rect, paint, uv, artScale);
}

// Read in place by both, as it runs for every sprite of every frame.
[[gnu::always_inline]] inline void DrawList::Patch(Sprite sprite, Rect rect, const Paint& paint, Rect uv,
                                                   float artScale) {
    if (!sprite || paint.tint.a <= 0 || !IsVisible(rect)) return;
    const std::optional<Rect> whole = SheetUv(*sprite.Entry(), artScale * PixelsPerUnit());
    if (!whole) return;
    const Vertex& shade = ShadeOfWhite(paint);
    const Rect part{whole->x + uv.x * whole->width, whole->y + uv.y * whole->height, uv.width * whole->width,
                    uv.height * whole->height};
    AddFlat(rect, part, shade);
}

[[gnu::always_inline]] inline const Vertex& DrawList::ShadeOfWhite(const Paint& paint) {
    if (!_shadedPaint || !IsSame(*_shadedPaint, paint)) {
        _shadedPaint = paint;
        _shadeOfWhite = Shade(Color::White(), paint);
    }
    return _shadeOfWhite;
}

void DrawList::AddGlyph(Rect rect, Rect sheetUv, const GlyphInk& ink, const Paint& paint) {
    const auto shade = [&](Color color) {
        Vertex vertex = Shade(color, paint);
        vertex.gain = ink.gain;
        vertex.bias = ink.bias;
        return vertex;
    };
    AddRect(rect, sheetUv, shade(ink.bottom), shade(ink.top));
}

void DrawList::AddSheetPart(Rect rect, Rect sheetUv) {
    if (!IsVisible(rect)) return;
    const Vertex& shade = ShadeOfWhite({});
    AddFlat(rect, sheetUv, shade);
}

[[gnu::always_inline]] inline DrawList::RectCorners DrawList::CornersOf(Rect rect, Rect sheetUv) const {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    const Vec2 uvMin = sheetUv.Min();
    const Vec2 uvMax = sheetUv.Max();
    return {.positions = {ToWorld(min), ToWorld({min.x, max.y}), ToWorld(max), ToWorld({max.x, min.y})},
            .uvs = {uvMin, Vec2(uvMin.x, uvMax.y), uvMax, Vec2(uvMax.x, uvMin.y)}};
}

// AddRect for one shade on all four corners, as sprites have: written in place where nothing clips it.
[[gnu::always_inline]] inline void DrawList::AddFlat(Rect rect, Rect sheetUv, const Vertex& shade) {
    if (!_clips.empty()) [[unlikely]]
        return AddRect(rect, sheetUv, shade, shade);
    // All four worked out before any is written, so that the transform is read once.
    const auto [positions, uvs] = CornersOf(rect, sheetUv);
    OpenBatch(shade);
    if (_vertices.size() < _vertexCount + positions.size()) [[unlikely]]
        _vertices.resize(_vertexCount + positions.size());
    Vertex* corners = _vertices.data() + _vertexCount;
    _vertexCount += positions.size();
    // The room left from earlier frames has mostly left this core's caches by now. A quad is two lines long: from
    // wherever the first one begins, asking for two for each quad asks for every line.
    static_assert(sizeof(Quad) == 128);
    if (_vertexCount + kQuadsAhead * positions.size() <= _vertices.size()) {
        const auto* ahead = reinterpret_cast<const char*>(corners + kQuadsAhead * positions.size());
        PrefetchForWrite(ahead);
        PrefetchForWrite(ahead + 64);
    }
    Vertex corner = shade;
    for (size_t i = 0; i < positions.size(); ++i) {
        corner.position = positions[i];
        corner.uv = uvs[i];
        corners[i] = corner;
    }
}

void DrawList::AddRect(Rect rect, Rect sheetUv, const Vertex& bottom, const Vertex& top) {
    const auto [positions, uvs] = CornersOf(rect, sheetUv);
    const std::array<const Vertex*, 4> shades{&bottom, &top, &top, &bottom};
    if (_clips.empty()) {
        // Written in place: most quads are not clipped.
        OpenBatch(bottom);
        if (_vertices.size() < _vertexCount + positions.size()) _vertices.resize(_vertexCount + positions.size());
        Vertex* corners = _vertices.data() + _vertexCount;
        _vertexCount += positions.size();
        for (size_t i = 0; i < positions.size(); ++i) {
            corners[i] = *shades[i];
            corners[i].position = positions[i];
            corners[i].uv = uvs[i];
        }
        return;
    }
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = *shades[i];
        quad[i].position = positions[i];
        quad[i].uv = uvs[i];
    }
    AddClipped(quad);
}

void DrawList::AddQuad(Sprite sprite, const std::array<MeshVertex, 4>& corners, const Paint& paint) {
    if (!sprite || paint.tint.a <= 0) return;
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = Shade(corners[i].color, paint);
        quad[i].position = ToWorld(corners[i].position);
    }
    if (!BoundsOf(quad).Overlaps(_view)) return;

    const float artScale = std::max(ArtScaleAlong(corners[0], corners[1], sprite.Size()),
                                    ArtScaleAlong(corners[1], corners[2], sprite.Size()));
    // A shape that samples a single point gets it at full detail.
    const std::optional<Rect> whole = SheetUv(*sprite.Entry(), artScale > 0 ? artScale * PixelsPerUnit() : INFINITY);
    if (!whole) return;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i].uv = whole->Min() + corners[i].uv * whole->Size();
    }
    AddClipped(quad);
}

void DrawList::AddTriangle(Sprite sprite, const std::array<MeshVertex, 3>& corners, const Paint& paint) {
    AddQuad(sprite, {corners[0], corners[1], corners[2], corners[2]}, paint);
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = Normalized(to - from) * (width / 2);
    const Vec2 across{-along.y, along.x};
    AddQuad(Sprite::White(), {{{from - across}, {from + across}, {to + across}, {to - across}}}, {.tint = color});
}

void DrawList::HideBelow(Rect rect) {
    const bool upright = AxisX().y == 0 && AxisY().x == 0;
    if (!upright || _worldToList || !_clips.empty() || _stencil != StencilState{}) return;
    if (!Encloses(WorldBounds(rect), _view)) return;
    // Stencil bits that were used stay counted as used, so that a later mask still clears them first.
    _vertexCount = 0;
    _batches.clear();
}

void DrawList::PushClip(Rect rect) {
    _clips.push_back(WorldBounds(rect).Intersection(_clips.empty() ? _view : _clips.back()));
}

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void DrawList::BeginMask() {
    constexpr uint8_t kAllBits = 0xFF;
    if (_stencil.testBits == kAllBits) throw std::length_error("Masks nest only eight deep");
    // A closed mask's bit is not wiped; when none is clean, all that are free are cleared at once.
    if (_usedBits == kAllBits) {
        _bitsToClear |= uint8_t(~_stencil.testBits);
        _usedBits = _stencil.testBits;
    }
    _outerStencils.push_back(_stencil);
    _stencil.writeBit = uint8_t(1 << std::countr_one(_usedBits));
    _usedBits |= _stencil.writeBit;
}

void DrawList::EndMask(MaskMode mode) {
    const uint8_t bit = std::exchange(_stencil.writeBit, 0);
    _stencil.testBits |= bit;
    if (mode == MaskMode::Inside) _stencil.value |= bit;
}

void DrawList::PopMask() {
    if (_outerStencils.empty()) return;
    _stencil = _outerStencils.back();
    _outerStencils.pop_back();
}

void DrawList::AddClipped(const Quad& quad) {
    if (_clips.empty()) return Append(quad);
    const Rect clip = _clips.back();
    const Rect bounds = BoundsOf(quad);
    if (Encloses(clip, bounds)) return Append(quad);
    if (clip.width <= 0 || clip.height <= 0 || !clip.Overlaps(bounds)) return;

    Polygon polygon{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
    for (const int axis : {0, 1}) {
        polygon.Cut(axis, clip.Min()[axis], 1);
        polygon.Cut(axis, clip.Max()[axis], -1);
    }
    const auto& corners = polygon.corners;
    for (size_t i = 1; i + 1 < polygon.count; i += 2) {
        Append({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
    }
}

void DrawList::Append(const Quad& quad) {
    OpenBatch(quad[0]);
    for (const Vertex& corner : quad) {
        NewCorner() = corner;
    }
}

[[gnu::always_inline]] inline void DrawList::OpenBatch(const Vertex& first) {
    if (_batches.empty() || _batches.back().stencil != _stencil || _bitsToClear != 0 ||
        _batches.back().quadCount == DrawBatch::kMaxQuads) [[unlikely]] {
        _batches.push_back({.firstQuad = uint32_t(_vertexCount / std::tuple_size_v<Quad>),
                            .stencil = _stencil,
                            .clearBits = std::exchange(_bitsToClear, 0)});
    }
    DrawBatch& batch = _batches.back();
    ++batch.quadCount;
    batch.usesEffects |= HasEffects(first);
}

}  // namespace Engine
