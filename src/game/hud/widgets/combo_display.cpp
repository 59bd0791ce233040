/*
 * Shows the combo and counts down to its loss. UpdateCombo reads the number and duration from the
 * director, refills the bar and starts Decay, which lowers the countdown each frame and clears the
 * display at the end.
 */
#include "game/hud/widgets/combo_display.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "game/hud/widgets/slider_bar.h"
#include "game/kit/kit.h"
#include "game/level/game_director.h"

namespace Game {

ComboDisplay& ComboDisplay::Build(Engine::Node& root) {
    auto& display = root.Add<ComboDisplay>();
    const SliderBar bar = SliderBar::Create(root, "Bar", Kit::Hue::Yellow, {400, 52});
    display._comboSlider = bar.slider;
    display._comboText = bar.label;
    display.Clear();
    return display;
}

void ComboDisplay::UpdateCombo() {
    const int combo = GameDirector::CurrentComboNumber();
    if (combo < 1) return Clear();

    _comboText->SetText(Engine::Format("Combo x{0}", combo));
    _currentComboDecayDuration = _currentComboDecayCountDown = GameDirector::Instance()->CurrentComboDecayDuration();
    // The slider works in seconds: a decay of 4 runs from 4 to 0 against a maximum of 4.
    _comboSlider->SetMaxValue(_currentComboDecayDuration);
    _comboSlider->SetValue(_currentComboDecayDuration);

    Engine::Node& bar = _comboSlider->GetNode();
    bar.SetActive(true);
    // Combos can follow faster than the 0.3 seconds of the pop, and two scale tweens must not work
    // on one bar.
    Engine::Tweens::Kill(bar);
    Engine::Tweens::Scale(bar, 1, 0.3f).From(1.25f).SetEase(Engine::Ease::OutBack);
    StartFlow(Decay(), GameDirector::ComboCancellationToken());
}

Engine::Task<> ComboDisplay::Decay() {
    while (_currentComboDecayCountDown > 0) {
        // The last step can take this below zero; Clear then sets the slider to exactly 0.
        _currentComboDecayCountDown -= Engine::Time::Delta();
        _comboSlider->SetValue(_currentComboDecayCountDown);
        co_await Engine::NextFrame();
    }
    Clear();
}

void ComboDisplay::Clear() {
    _comboSlider->SetValue(0);
    _comboText->SetText({});
    _comboSlider->GetNode().SetActive(false);
}

}  // namespace Game
