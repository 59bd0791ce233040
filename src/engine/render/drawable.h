// The base of every component that draws: a sprite, a text, particles, a whole canvas. Those that are active and
// enabled are painted by sorting layer, then order, then their place in the tree.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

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

    Engine::MaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(Engine::MaskInteraction interaction) { _maskInteraction = interaction; }

private:
    Engine::MaskInteraction _maskInteraction = Engine::MaskInteraction::None;
};

}  // namespace Engine
