// An unseen shape that shows or hides the drawables that ask for it (Drawable::SetMaskInteraction). It reaches those
// in its own sorting group, or anywhere if it is in none, whose place in the order is within its range.
#pragma once

#include <optional>

#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Engine {

class SpriteMask : public Component {
public:
    // Without a sprite the shape is a rectangle about the node, which costs no draw call while it is upright and the
    // only mask on a drawable that shows inside it: it is then a clip.
    Engine::Sprite Sprite() const { return _sprite; }
    void SetSprite(Engine::Sprite sprite) { _sprite = sprite; }
    // In local units. Until it is set it is the sprite's own; a sprite with borders is sliced to it.
    Vec2 Size() const { return _size.value_or(_sprite.LocalRect().Size()); }
    void SetSize(Vec2 size) { _size = size; }
    Rect LocalRect() const { return {-Pivot().x * Size().x, -Pivot().y * Size().y, Size().x, Size().y}; }

    // The range holds what comes after `Back` and no later than `Front`. At first it holds everything.
    SortKey Back() const { return _back; }
    SortKey Front() const { return _front; }
    void SetRange(SortKey back, SortKey front) {
        _back = back;
        _front = front;
    }
    bool Reaches(SortKey key) const { return _back < key && key <= _front; }

private:
    Vec2 Pivot() const { return _sprite.Pivot(); }

    Engine::Sprite _sprite;
    std::optional<Vec2> _size;
    SortKey _back{SortingLayer::Background, INT32_MIN};
    SortKey _front{SortingLayer::Overlay, INT32_MAX};
};

}  // namespace Engine
