// Makes a box in the world touchable. It ranks with the first drawable on or below its node, or with the sorting group
// that it is in; a disabled collider is ignored.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class BoxCollider2D : public Component {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1), Vec2 offset = Vec2(0)) : _size(size), _offset(offset) {}

    // In the node's local units; the offset is that of the box's centre.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    Rect LocalRect() const { return Rect::FromMinMax(_offset - _size / 2.0f, _offset + _size / 2.0f); }

private:
    Vec2 _size;
    Vec2 _offset;
};

}  // namespace Engine
