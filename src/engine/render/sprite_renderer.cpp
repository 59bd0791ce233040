/*
 * Works out where a sprite stands about its node and adds it to the draw list. LocalRect applies
 * the set size, the pivot and the flips; Bounds carries that rectangle into the world, and Draw
 * hands it to the list or to the shape functions, according to the draw mode.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/atlas.h"
#include "engine/render/sprite_shapes.h"
#include "engine/scene/node.h"

namespace Engine {

Vec2 SpriteRenderer::Size() const {
    return _size ? *_size : _sprite.Size() / _sprite.PixelsPerUnit();
}

[[gnu::hot]] Rect SpriteRenderer::LocalRect() const {
    // A sprite's entry is read in place: the frame's build asks this of every sprite in every frame.
    const SpriteEntry* entry = _sprite.Entry();
    const Vec2 size = entry == nullptr ? Size()
                      : _size          ? *_size
                                       : Vec2(entry->width, entry->height) / entry->pixelsPerUnit;
    const Vec2 pivot = entry == nullptr ? _sprite.Pivot() : Vec2(entry->pivotX, entry->pivotY);
    // A flip mirrors the pivot's share: 4 wide with pivot 0.25 covers -1 to 3, and flipped -3 to
    // 1.
    return {-size.x * (_flipX ? 1 - pivot.x : pivot.x), -size.y * (_flipY ? 1 - pivot.y : pivot.y), size.x, size.y};
}

Bounds SpriteRenderer::Bounds() const {
    const Rect rect = LocalRect();
    const Mat4& world = GetNode().WorldMatrix();
    // Adding the absolute extents of both axes encloses a turned sprite: a unit square at 45
    // degrees gets about 1.41 each way.
    return {GetNode().TransformPoint(Vec3(rect.Center(), 0)),
            glm::abs(Vec3(world[0]) * rect.width) + glm::abs(Vec3(world[1]) * rect.height)};
}

[[gnu::hot]] void SpriteRenderer::Draw(DrawList& list) {
    // The empty sprite draws nothing in any mode.
    if (!_sprite) return;
    Rect rect = LocalRect();
    // A negative width from the far edge covers the same place but mirrors the art: x = -3, width
    // 4 becomes x = 1, width -4.
    if (_flipX) rect = {rect.x + rect.width, rect.y, -rect.width, rect.height};
    if (_flipY) rect = {rect.x, rect.y + rect.height, rect.width, -rect.height};
    switch (_drawMode) {
        case SpriteDrawMode::Simple: return list.AddSprite(_sprite, rect, _paint);
        case SpriteDrawMode::Sliced: return DrawSliced(list, _sprite, rect, _paint, 1 / _sprite.PixelsPerUnit());
        case SpriteDrawMode::Tiled: return DrawTiled(list, _sprite, rect, _paint, 1 / _sprite.PixelsPerUnit());
    }
}

void SpriteRenderer::CopyLookFrom(const Component& original) {
    const auto& other = static_cast<const SpriteRenderer&>(original);
    _sprite = other._sprite;
    _paint = other._paint;
    _size = other._size;
    _drawMode = other._drawMode;
    _flipX = other._flipX;
    _flipY = other._flipY;
}

}  // namespace Engine
