// A switch whose knob jumps between two places.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "framework/ui/toggles/sounding_toggle.h"

namespace Quendel {

class CustomToggleSlider : public SoundingToggle {
public:
    // The knob, and its anchored positions.
    Engine::Ref<Engine::Node> toggleTransform;
    Engine::Vec2 onPosition{0};
    Engine::Vec2 offPosition{0};
    bool enableOnOffContent = false;
    std::vector<Engine::Ref<Engine::Node>> onObjects;
    std::vector<Engine::Ref<Engine::Node>> offObjects;
    // Of the knob's image.
    bool enableOnOffColor = false;
    Engine::Color onColor;
    Engine::Color offColor;

    void Refresh() override;
};

}  // namespace Quendel
