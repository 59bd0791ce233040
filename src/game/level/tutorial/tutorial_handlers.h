// The two presenters of tutorials: one for what is on a canvas, and one for what is on the board.
#pragma once

#include "game/level/tutorial/base_tutorial_handler.h"

namespace Game {

class CanvasTutorialHandler final : public BaseTutorialHandler {
public:
    static constexpr int BASE_TUTORIAL_CANVAS_SORTING_ORDER = 5;

    static CanvasTutorialHandler& Build(Engine::Node& root);

    void Highlight(Engine::Node& target, int sortingOrder) override;
    // Unlike the step's own text, this one ignores the step's offset.
    void SetTutorialText(std::string_view text, Engine::Node* position) override { ShowText(text, position, {}); }

private:
    Engine::Vec2 TextOffset() const override;
};

class GameplayTutorialHandler final : public BaseTutorialHandler {
public:
    static GameplayTutorialHandler& Build(Engine::Node& root);

    void Highlight(Engine::Node& target, int sortingOrder) override { _highlights.LiftFromBoard(target, sortingOrder); }

private:
    Engine::Vec2 TextOffset() const override { return CurrentConfig().textBoxCustomPositionOffset; }
};

}  // namespace Game
