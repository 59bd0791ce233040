// Overrides the room that its node asks of a layout, or takes the node out of its parent's layout.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/layout_source.h"

namespace Engine {

class LayoutElement : public Component, public LayoutSource {
public:
    // Width and height. A negative one is left to the node's other components.
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    Vec2 flexibleSize{-1};
    bool ignoreLayout = false;

    LayoutSizes Measure(Axis axis) const override { return {minSize[axis], preferredSize[axis], flexibleSize[axis]}; }
    int LayoutPriority() const override { return 1; }

protected:
    void CopyLookFrom(const Component& original) override {
        const auto& source = static_cast<const LayoutElement&>(original);
        minSize = source.minSize;
        preferredSize = source.preferredSize;
        flexibleSize = source.flexibleSize;
        ignoreLayout = source.ignoreLayout;
    }
};

}  // namespace Engine
