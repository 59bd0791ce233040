// Draws the graphics on and below its node, parents first and siblings in order, as one entry in the order of painting.
#pragma once

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace Engine {

enum class CanvasSpace {
    // The node is kept over the main camera's view, at least 1080 x 1920 canvas units in size. Inside another canvas it
    // is left where it is, and has no effect until it overrides the sorting.
    Screen,
    // The node stays where it is put: for a bar on the board.
    World,
};

class Canvas : public Drawable {
public:
    // A screen canvas starts on the UI layer, a world canvas on the default one.
    explicit Canvas(CanvasSpace space = CanvasSpace::Screen);

    CanvasSpace Space() const { return _space; }
    bool IsRoot() const;
    // The outermost canvas around a node; null when there is none.
    static Canvas* RootOf(const Node& node);

    // Lifts a nested canvas out of its parent's order, clips and masks, to its own layer and order. Groups still apply.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }
    // False when an outer canvas draws this one's graphics.
    bool SortsItself() const { return _overridesSorting || _space == CanvasSpace::World || IsRoot(); }

    // The size of a root screen canvas, and the screen pixels to one of its units.
    static Vec2 ScreenSize();
    static float ScaleFactor();

    // For the frame loop: puts every root screen canvas over the view.
    static void FitAll();

    void Draw(DrawList& list) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();

    CanvasSpace _space;
    bool _overridesSorting = false;
};

}  // namespace Engine
