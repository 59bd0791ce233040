// Shows the node's children only inside an unseen shape, or only outside it: a dimmer with a round hole is an image
// below a `Mask(MaskMode::Outside)`. The pointer reaches the children only where they show.
#pragma once

#include "engine/ui/canvas_element.h"

namespace Engine {

class Mask : public CanvasElement {
public:
    explicit Mask(MaskMode maskMode = MaskMode::Inside, Sprite shape = {}) : mode(maskMode), sprite(shape) {}

    MaskMode mode;
    // Sliced if it has borders. Without one, the shape is the ellipse that fits the rectangle.
    Sprite sprite;
    // The node whose rectangle the shape fills, if not this one: move and size it to move and size the hole.
    Ref<Node> frame;

    void Open(DrawList& list, const Paint& inherited) override;
    void Close(DrawList& list) override { list.PopMask(); }
    bool Reveals(Vec2 world) const override;

private:
    const Node& Frame() const { return frame ? *frame : GetNode(); }
};

}  // namespace Engine
