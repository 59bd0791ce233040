/*
 * Shows one progress value twice, as the value of the slider and as the marker's place on the line
 * between two points.
 */
#include "game/shell/scene_loader/loader_screen.h"

#include "engine/scene/node.h"
#include "engine/ui/controls/slider.h"

namespace Game::SceneLoading {

void LoaderScreen::UpdateLoadingProgress(float value) {
    const Engine::Vec2 start = _progressMovementObjectStartPoint->AnchoredPosition();
    const Engine::Vec2 end = _progressMovementObjectEndPoint->AnchoredPosition();
    // At 0.5 the marker stands midway, plus the offset. The value is not clamped here, so 1.2
    // would carry it past the end point.
    _progressMovementObjectTransform->SetAnchoredPosition(start + (end - start) * value +
                                                          _progressMovementObjectPositionOffset);
    _progressBarSlider->SetValue(value);
}

}  // namespace Game::SceneLoading
