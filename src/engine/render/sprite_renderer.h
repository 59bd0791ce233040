// Shows a sprite in the world, with its pivot on the node.
#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer final : public Drawable {
public:
    Engine::Sprite Sprite() const { return _sprite; }
    void SetSprite(Engine::Sprite sprite) { _sprite = sprite; }

    Engine::Color Color() const { return _paint.tint; }
    // The name by which tweens and clips know it.
    Engine::Color GetColor() const { return Color(); }
    void SetColor(Engine::Color color) { _paint.tint = color; }
    float Grey() const { return _paint.grey; }
    void SetGrey(float grey) { _paint.grey = grey; }
    bool IsAdditive() const { return _paint.additive; }
    void SetAdditive(bool additive) { _paint.additive = additive; }

    // Mirrors about the pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // In local units, in every mode. Until it is set it is the sprite's own.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    // What the sprite covers, in local space and in the world.
    Rect LocalRect() const;
    Engine::Bounds Bounds() const;

    void Draw(DrawList& list) override;
    std::optional<Rect> DrawnRect() const override { return LocalRect(); }
    bool DrawsAlone() const override { return true; }

protected:
    void CopyLookFrom(const Component& original) override;

private:
    Engine::Sprite _sprite;
    Paint _paint;
    std::optional<Vec2> _size;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Engine
