// The running combo, on a bar that drains until the combo is lost.
#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"

namespace Game {

class ComboDisplay final : public Engine::Component {
public:
    static ComboDisplay& Build(Engine::Node& root);

    // Shows the director's combo, and starts draining.
    void UpdateCombo();

private:
    Engine::Task<> Decay();
    void Clear();

    Engine::Ref<Engine::Slider> _comboSlider;
    Engine::Ref<Engine::Label> _comboText;
    float _currentComboDecayDuration = 0;
    float _currentComboDecayCountDown = 0;
};

}  // namespace Game
