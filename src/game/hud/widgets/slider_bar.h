// The kit's progress bar behind a slider that takes no input, for code that sets or tweens a value within a range.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/kit/theme.h"

namespace Game {

struct SliderBar {
    static SliderBar Create(Engine::Node& parent, std::string name, Kit::Hue hue, Engine::Vec2 size);

    Engine::Node& node;
    Engine::Slider& slider;
    Engine::Label& label;
};

}  // namespace Game
