// Shows and hides a canvas group without switching its node off.
#pragma once

#include "engine/ui/canvas_group.h"

namespace Game::CanvasGroupExtensions {

inline void SetActiveWithoutAlpha(Engine::CanvasGroup& group, bool isActive) {
    group.SetInteractable(isActive);
    group.SetBlocksRaycasts(isActive);
}

inline void SetActive(Engine::CanvasGroup& group, bool isActive) {
    group.SetAlpha(isActive ? 1 : 0);
    SetActiveWithoutAlpha(group, isActive);
}

}  // namespace Game::CanvasGroupExtensions
