// Fades, disables or lets the pointer through everything on and below its node. Nested groups combine.
#pragma once

#include "engine/ui/canvas_element.h"

namespace Engine {

class CanvasGroup : public CanvasElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    // Off: the controls below still stop the pointer, but do nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Off: the pointer goes through to what lies behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // Whether every group on and above a node agrees.
    static bool AllowInteraction(const Node& node);

    void Tone(Paint& paint) const override { paint.tint.a *= _alpha; }

protected:
    void CopyLookFrom(const Component& original) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
