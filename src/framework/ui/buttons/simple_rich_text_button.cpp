/*
 * Extends the active state of JustButton to the caption's style. SetEnable lets the base class
 * update first, then sets the font colour, and leaves outline and shadow to LabelMaterial, which
 * reads them from a label's style and writes them back.
 */
#include "framework/ui/buttons/simple_rich_text_button.h"

#include "framework/helpers/component_extension.h"

namespace Quendel {

LabelMaterial LabelMaterial::Of(const Engine::Label& label) {
    const Engine::TextStyle& style = label.Style();
    return {style.outlineColor, style.outlineWidth, style.shadowColor};
}

void LabelMaterial::ApplyTo(Engine::Label& label) const {
    // Starts from the label's present style, so that the fields not set here keep their values.
    Engine::TextStyle style = label.Style();
    style.outlineColor = outlineColor;
    style.outlineWidth = outlineWidth;
    style.shadowColor = shadowColor;
    label.SetStyle(style);
}

void SimpleRichTextButton::SetEnable(bool pValue) {
    JustButton::SetEnable(pValue);
    if (!label) return;
    if (fontColorOnOffSwap) label->SetColor(pValue ? fontColorOn : fontColorOff);
    // Both looks are required, as with only one the change could not be reversed.
    if (!labelMatOnOffSwap || !labelMatOn || !labelMatOff) return;
    for (auto* text : ComponentExtension::FindComponentsInChildren<Engine::Label>(GetNode())) {
        if (text->Style().weight == label->Style().weight && LabelMaterial::Of(*text) == LabelMaterial::Of(*label)) {
            (pValue ? labelMatOn : labelMatOff)->ApplyTo(*text);
        }
    }
}

}  // namespace Quendel
