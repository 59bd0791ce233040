/*
 * Keeps a slider and a list of divider nodes in step with a number of sections. InitBarCount makes
 * the slider's maximum equal to that number, so one unit of its value is one section, and the fill
 * methods count on this having been done.
 */
#include "framework/ui/bars/sectioned_progress_bar.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace Quendel {

using namespace Engine;

void SectionedProgressBar::OnCreate() {
    if (_settings.autoInitOnCreate) InitBarCount(_settings.initialBarCount, false);
}

void SectionedProgressBar::InitBarCount(int count, bool setFillMax) {
    count = std::max(count, 1);
    _settings.barSlider->SetMaxValue(float(count));
    SetCurrentFill(setFillMax ? count : 0);
    // Dividers number one less than sections, and those that still fit are kept: going from 5
    // sections to 3 destroys two of the four.
    for (; std::ssize(_activeBarDividers) >= count; _activeBarDividers.pop_back()) {
        if (_activeBarDividers.back()) _activeBarDividers.back()->Destroy();
    }
    while (std::ssize(_activeBarDividers) < count - 1) {
        _activeBarDividers.emplace_back(_settings.barDividerTemplate.Instantiate(_settings.barDividerParent.Get()));
    }
}

Tween SectionedProgressBar::TweenCurrentFill(int barCount, float duration) {
    return Tweens::Value(*_settings.barSlider, float(barCount), duration);
}

void SectionedProgressBar::SetCurrentFill(int barCount) {
    _settings.barSlider->SetValue(float(barCount));
}

}  // namespace Quendel
