// Draws the graphics on and below its node, parents first and siblings in order, as one entry in the order of painting.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace Engine {

class CanvasElement;
class PictureCache;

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
    void SetOverrideSorting(bool overrides);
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
    // A node that this canvas draws, with its enabled elements and the steps of the nodes below it, which follow it.
    struct Step {
        const Node* node = nullptr;
        uint32_t firstElement = 0;
        uint32_t elementCount = 0;
        uint32_t end = 0;
        PictureCache* cache = nullptr;
    };

    void Fit();
    void Walk(const Node& node);
    void DrawStep(uint32_t index, DrawList& list, Paint paint, bool whole) const;

    CanvasSpace _space;
    bool _overridesSorting = false;
    // The walk over the tree, kept while nothing that it reads has changed: all that the draw order's count follows.
    std::vector<Step> _steps;
    std::vector<CanvasElement*> _elements;
    std::optional<uint64_t> _walkedAt;
};

}  // namespace Engine
