// Shows the next box beside the row, in a slot of its own that the player can buy.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/level/animating_system.h"

namespace Game {

class Box;
class BoxSlot;

class PreviewBox final : public Engine::Component, public IAnimate {
public:
    // Raised when the replacement for a box that was handed on has slid in.
    Engine::Event<> OnNewPreviewBoxArrived;

    bool IsAnimating() const override { return _isAnimating; }
    BoxSlot* CurrentSlot() const { return _currentSlot.Get(); }
    Box* CurrentBox() const;
    bool HasBoxToGive() const { return CurrentBox() != nullptr; }

    void CreateSlot();
    // Hands the box on, and makes a new one a moment later.
    Box* DetachCurrentBox();
    BoxSlot* DetachCurrentSlot();
    void HandleLevelDisposed();

private:
    void DestroySlot();
    Engine::Task<> RunCreateFirstBox();
    Engine::Task<> RunDelayedCreateBox();

    Engine::Ref<BoxSlot> _currentSlot;
    bool _isAnimating = false;
};

}  // namespace Game
