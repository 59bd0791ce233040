// Runs layout groups and fitters: once a frame before drawing, and on demand.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/layout/layout_source.h"

namespace Engine {

namespace Layout {

// Lays out a node and all that is active below it inside the call, even where nothing has changed.
void Rebuild(Node& root);
// Fits the canvases and brings every layout up to date. The frame loop calls this too.
void Update();

// What the enabled sources on a node ask for. No size is negative, and the preferred one is at least the minimum.
LayoutSizes Measure(const Node& node, Axis axis);

}  // namespace Layout

// The base of the components that size or place nodes. Along each axis all of them fit, from the leaves up, and then
// all of them arrange, from the roots down.
class LayoutController : public Component {
public:
    // Sizes its own node.
    virtual void Fit(Axis /*axis*/) {}
    // Sizes and places its children.
    virtual void Arrange(Axis /*axis*/, bool /*force*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
