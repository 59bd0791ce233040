/*
 * Breaks a sprite into the patches and triangles that show it sliced, tiled or partly filled. Each
 * function cuts the target rectangle and the sprite's unit square alike, so that the art keeps its
 * place. Rectangles may have negative sizes, which mirror the art, so lengths are taken as
 * absolute and steps follow the sign. Plain cases fall back to a single AddSprite.
 */
#include "engine/render/sprite_shapes.h"

#include <cmath>

namespace Engine {
namespace {

// More than this means a mistaken scale, and would stall the frame.
constexpr float kMaxTiles = 16384;

// The part of `rect` that `share` marks out, with (1, 1) as its far corner.
Rect PartOf(Rect rect, Rect share) {
    return Rect::FromMinMax(rect.Min() + share.Min() * rect.Size(), rect.Min() + share.Max() * rect.Size());
}

// Where a hand from the middle of the unit square meets its edge.
Vec2 SquareEdgeAt(float degrees) {
    const Vec2 direction{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    // Dividing by the longer component puts the point on an edge: 30 degrees gives about (1,
    // 0.79).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

float DegreesOf(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Bottom: return 270;
    }
    return 0;
}

void DrawRadial(DrawList& list, Sprite sprite, Rect rect, const Paint& paint, const SpriteFill& fill) {
    const auto corner = [&](Vec2 uv) { return MeshVertex{rect.Min() + uv * rect.Size(), uv}; };
    const auto hand = [&](float swept) {
        return corner(SquareEdgeAt(DegreesOf(fill.origin) + (fill.clockwise ? -swept : swept)));
    };
    // One triangle for each side of the square that the hand passes.
    const float sweep = fill.amount * 360;
    // The hand starts in the middle of a side, so the first corner comes after 45 degrees and the
    // others 90 apart. No triangle then cuts across a corner: a sweep of 180 gives 0 to 45, 45 to
    // 135 and 135 to 180.
    for (float from = 0, to = 45; from < sweep; from = to, to += 90) {
        list.AddTriangle(sprite, {hand(from), corner(Vec2(0.5f)), hand(std::min(to, sweep))}, paint);
    }
}

}  // namespace

void DrawSliced(DrawList& list, Sprite sprite, Rect rect, const Paint& paint, float artScale, bool fillCenter) {
    if (!sprite.HasBorders()) return list.AddSprite(sprite, rect, paint);
    const SpriteBorders borders = sprite.Borders();
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    for (const int axis : {0, 1}) {
        const float fixed = low[axis] + high[axis];
        // Shrinks the borders on both axes when they don't fit, or they would overlap: borders of
        // 30 and 30 in a width of 30 bring the scale down to 0.5.
        if (fixed > 0) artScale = std::min(artScale, std::abs(rect.Size()[axis]) / fixed);
    }

    const Vec2 inward = glm::sign(rect.Size()) * artScale;
    const std::array<Vec2, 4> lines{rect.Min(), rect.Min() + low * inward, rect.Max() - high * inward, rect.Max()};
    // Matches `lines` one for one, so corners keep their proportions while the middle row and
    // column stretch.
    const std::array<Vec2, 4> uvs{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect::FromMinMax({grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y});
            };
            list.AddPatch(sprite, cell(lines), paint, cell(uvs), artScale);
        }
    }
}

void DrawTiled(DrawList& list, Sprite sprite, Rect rect, const Paint& paint, float artScale) {
    if (!sprite) return;
    const Vec2 tiles = glm::abs(rect.Size()) / (sprite.Size() * artScale);
    // Written as a negation so that a count that is not a number also ends here, as one stretched
    // sprite.
    if (!(std::ceil(tiles.x) * std::ceil(tiles.y) <= kMaxTiles)) return list.AddSprite(sprite, rect, paint);
    for (Vec2 tile{}; tile.y < tiles.y; ++tile.y) {
        for (tile.x = 0; tile.x < tiles.x; ++tile.x) {
            // The last tile of a row or column may be cut: at 2.5 tiles the third shows 0.5 of the
            // art, on the stretch from 0.8 to 1 of the rectangle.
            const Vec2 shown = glm::min(tiles - tile, Vec2(1));
            list.AddPatch(sprite, PartOf(rect, Rect::FromMinMax(tile / tiles, (tile + shown) / tiles)), paint,
                          Rect::FromMinMax(Vec2(0), shown), artScale);
        }
    }
}

void DrawFilled(DrawList& list, Sprite sprite, Rect rect, const Paint& paint, const SpriteFill& fill) {
    if (fill.amount >= 1) return list.AddSprite(sprite, rect, paint);
    // Also stops an amount that is not a number, which passes the test above.
    if (!(fill.amount > 0)) return;
    if (fill.method == FillMethod::Radial) return DrawRadial(list, sprite, rect, paint, fill);

    // The same share cuts the rectangle and the art, so filling uncovers the picture without
    // squeezing it: 0.25 from the right shows 0.75 to 1 of both.
    const float rest = 1 - fill.amount;
    const Rect share = fill.method == FillMethod::Horizontal
                           ? Rect{fill.origin == FillOrigin::Right ? rest : 0, 0, fill.amount, 1}
                           : Rect{0, fill.origin == FillOrigin::Top ? rest : 0, 1, fill.amount};
    list.AddSprite(sprite, PartOf(rect, share), paint, share);
}

Rect FitInside(Sprite sprite, Rect rect) {
    if (!sprite) return rect;
    // The tighter axis sets the scale: a 100 by 100 sprite in 200 by 100 has room for 2 and 1, so
    // it stays 100 by 100, centred.
    const Vec2 room = rect.Size() / sprite.Size();
    const Vec2 half = sprite.Size() * std::min(room.x, room.y) / 2.0f;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

}  // namespace Engine
