// One step of a tutorial: what it shows, and what ends it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/level/game_action_type.h"

namespace Engine {
class Button;
class Node;
}  // namespace Engine

namespace Game {

// Ended by presses anywhere, by the target button, or by an action of the level.
enum class TutorialStepType : int32_t { AutoClick, ManualClick, GameActionType };

struct TutorialStepConfig {
    TutorialStepType progressConditionType = TutorialStepType::AutoClick;

    bool hasTextDisplay = false;
    std::string text{};
    // The box stands on this node, moved by the offset (canvas units, or world units on the board).
    Engine::Ref<Engine::Node> textBoxCustomPosition{};
    Engine::Vec3 textBoxCustomPositionOffset{};

    bool hasDimmerOverlay = true;
    // Lifted above the dimmer.
    std::vector<Engine::Ref<Engine::Node>> highlightedObjects{};

    bool invertHandTapFocusObject = false;
    Engine::Ref<Engine::Node> handTapFocusObject{};

    Engine::Ref<Engine::Button> targetButton{};
    int clickCountTillEnd = 1;
    std::function<void()> onClickCallback{};
    std::vector<GameActionType> endingGameActionTypes{};

    std::function<void()> onTutorialStepStartCallback{};
    std::function<void()> onTutorialStepEndCallback{};
};

using TutorialSequence = std::vector<TutorialStepConfig>;

}  // namespace Game
