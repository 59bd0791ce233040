// The view of one step of the first level's tutorial: a message, and what is lifted above its dimmer.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/level/tutorial/highlights.h"

namespace Game {

class TutorialBubble;

class TutorialStep final : public Engine::Component {
public:
    // Leaves the step switched off.
    static TutorialStep& Build(Engine::Node& root, std::string_view message);

    TutorialBubble& Bar() const { return *tutorialBar; }
    // Where the message stands on the board, in world units. It keeps there when the window changes its shape.
    void SetTutorialBarPosition(float x, float y);

    void Highlight(Engine::Node& target, int sortingOrder) { _highlights.LiftFromBoard(target, sortingOrder); }
    void UnHighlight(Engine::Node& target) { _highlights.Drop(target); }
    void UnHighlightAll() { _highlights.DropAll(); }

private:
    // Boxes are pooled, and must not take a highlight into the next level.
    void OnDisable() override { UnHighlightAll(); }
    void OnLateUpdate() override;

    Engine::Ref<TutorialBubble> tutorialBar;
    Highlights _highlights;
    // The board keeps its place in the world when the window changes its shape, while the canvas that holds the
    // message is laid over the new view: the message is put back on its point of the board then.
    std::optional<Engine::Vec2> _barPosition;
    Engine::Rect _placedView{};
};

}  // namespace Game
