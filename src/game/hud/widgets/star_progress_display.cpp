/*
 * Shows a percentage as fill and text, at once or counted up. Show stores each step, so a new
 * tween starts from the value on display.
 */
#include "game/hud/widgets/star_progress_display.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/tween/tweens.h"

namespace Game {

void StarProgressDisplay::UpdateFillPercent(int nextValue, bool withTween) {
    if (!withTween) return Show(nextValue);
    Engine::Tweens::Int(*this, _currentPercentValue, nextValue, 0.25f,
                        [this](int percent) { Show(std::min(percent, 100)); });
}

void StarProgressDisplay::Show(int percent) {
    _currentPercentValue = percent;
    _fillImage->SetFillAmount(float(percent) / 100);
    _percentText->SetText(Engine::Format("{0}%", percent));
}

}  // namespace Game
