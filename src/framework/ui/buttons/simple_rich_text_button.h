// A button whose caption changes its colour and its outline with the active state.
#pragma once

#include <optional>

#include "framework/ui/buttons/simple_button.h"

namespace Quendel {

// What surrounds a label's letters.
struct LabelMaterial {
    Engine::Color outlineColor;
    float outlineWidth = 0;
    Engine::Color shadowColor;

    static LabelMaterial Of(const Engine::Label& label);
    void ApplyTo(Engine::Label& label) const;
    bool operator==(const LabelMaterial&) const = default;
};

class SimpleRichTextButton : public SimpleButton {
public:
    bool fontColorOnOffSwap = false;
    Engine::Color fontColorOn;
    Engine::Color fontColorOff;
    // Also reaches the other labels of the button that look like the caption.
    bool labelMatOnOffSwap = false;
    std::optional<LabelMaterial> labelMatOn;
    std::optional<LabelMaterial> labelMatOff;

    void SetEnable(bool pValue) override;
};

}  // namespace Quendel
