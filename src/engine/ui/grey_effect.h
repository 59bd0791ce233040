// Drains the colour from every graphic on and below its node. It starts switched off.
#pragma once

#include <string_view>

#include "engine/ui/canvas_element.h"

namespace Engine {

class GreyEffect : public CanvasElement {
public:
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }
    // "Grayscale" or "Default". Any other name is logged and changes nothing.
    void LoadPreset(std::string_view name);

    void Tone(Paint& paint) const override;

protected:
    void CopyLookFrom(const Component& original) override;

private:
    bool _grey = false;
};

}  // namespace Engine
