// The base of every component that draws: a sprite, a text, particles, a whole canvas. Those that are active and
// enabled are painted by sorting layer, then order, then their place in the tree.
#pragma once

#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"
#include "engine/scene/draw_order.h"

namespace Engine {

class DrawList;

// How a drawable answers to the sprite masks whose range it is in.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Drawable : public Component, public Sortable {
public:
    // The list's transform is already this node's. Drawing must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    // The local rectangle that holds all it draws, if that is known. It spares it the masks that are elsewhere.
    virtual std::optional<Rect> DrawnRect() const { return std::nullopt; }
    // Whether Draw reads only the drawable's own settings and its art, and only adds quads, leaving the list's clips
    // and masks as they are. Many such drawables in a row may be drawn on several threads at once.
    virtual bool DrawsAlone() const { return false; }

    Engine::MaskInteraction MaskInteraction() const { return _maskInteraction; }
    // It decides whether the drawable paints, and which of its neighbours can be drawn with it.
    void SetMaskInteraction(Engine::MaskInteraction interaction) {
        if (std::exchange(_maskInteraction, interaction) != interaction) DrawOrder::Touch();
    }

private:
    Engine::MaskInteraction _maskInteraction = Engine::MaskInteraction::None;
};

}  // namespace Engine
