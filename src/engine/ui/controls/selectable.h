// The base of the controls: it tracks hover, press and selection, and can be made to ignore the pointer. It has no look
// of its own; that hangs on `onStateChanged`. A subclass that overrides a hook or a handler calls the base's.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Engine {

enum class SelectableState { Normal, Hovered, Pressed, Disabled };

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerHoverHandler {
public:
    Event<SelectableState> onStateChanged;

    // The control's own flag; and whether it is also enabled and allowed by the canvas groups above it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool AcceptsInput() const;
    // Disabled follows the own flag only, so that a panel does not flicker while its group is locked.
    SelectableState State() const;

    // The graphic that stands for the control; unless set, the one on its node. May be null.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    // At most one control is selected: the one pressed last, until a press lands elsewhere.
    void Select();
    static Selectable* Selected();
    static void ClearSelection();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    void OnDisable() override;
    void CopyLookFrom(const Component& original) override;

private:
    void SetFlag(bool& flag, bool value);

    Ref<Graphic> _targetGraphic;
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace Engine
