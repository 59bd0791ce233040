// The base of the components that a canvas consults as it walks its tree. At each node it lets every enabled element
// tone the paint, then draw, then open; it draws the children; and it lets the elements close in reverse order.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace Engine {

class CanvasElement : public Component {
public:
    // Changes the paint of this node and all below it.
    virtual void Tone(Paint& /*paint*/) const {}
    // In these two the list's transform is already this node's. Neither may change the scene.
    virtual void Draw(DrawList& /*list*/, const Paint& /*inherited*/) {}
    virtual void Open(DrawList& /*list*/, const Paint& /*inherited*/) {}
    virtual void Close(DrawList& /*list*/) {}

    // Whether what lies below this node can be seen and touched at a point of the world.
    virtual bool Reveals(Vec2 /*world*/) const { return true; }

    // The paint once a node and its ancestors have toned it.
    static Paint PaintAt(const Node* node);
    // Whether every clip and mask that applies to a node reveals that point.
    static bool IsRevealed(const Node& node, Vec2 world);
};

}  // namespace Engine
