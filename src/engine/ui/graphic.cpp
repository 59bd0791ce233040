/*
 * Combines a graphic's own look with what it inherits before handing the result to Emit, which a
 * fully transparent graphic never reaches.
 */
#include "engine/ui/graphic.h"

namespace Engine {

Rect Graphic::TouchRect() const {
    const Rect rect = GetNode().LocalRect();
    return Rect::FromMinMax(rect.Min() - _touchMargin, rect.Max() + _touchMargin);
}

void Graphic::Draw(DrawList& list, const Paint& inherited) {
    // Tints multiply, while the greyer of the two values wins. Additive is the graphic's own and
    // is not inherited.
    const Paint paint{.tint = inherited.tint * Tint(), .grey = std::max(inherited.grey, _grey), .additive = _additive};
    if (paint.tint.a > 0) Emit(list, paint);
}

void Graphic::CopyLookFrom(const Component& original) {
    const auto& source = static_cast<const Graphic&>(original);
    _color = source._color;
    _touchMargin = source._touchMargin;
    _grey = source._grey;
    _additive = source._additive;
    _raycastTarget = source._raycastTarget;
}

}  // namespace Engine
