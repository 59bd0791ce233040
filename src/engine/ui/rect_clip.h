// Keeps the node's children within its rectangle, for the eye and for the pointer. It costs no draw call.
#pragma once

#include "engine/ui/canvas_element.h"

namespace Engine {

class RectClip : public CanvasElement {
public:
    void Open(DrawList& list, const Paint& /*inherited*/) override { list.PushClip(GetNode().LocalRect()); }
    void Close(DrawList& list) override { list.PopClip(); }
    bool Reveals(Vec2 world) const override { return GetNode().ContainsWorldPoint(world); }
};

}  // namespace Engine
