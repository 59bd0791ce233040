#include "engine/ui/controls/selectable.h"

#include "engine/core/immortal.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

struct Selection {
    Ref<Selectable> control;
};

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    SetFlag(_interactable, interactable);
    if (!interactable && Selected() == this) ClearSelection();
}

bool Selectable::AcceptsInput() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(GetNode());
}

SelectableState Selectable::State() const {
    if (!_interactable) return SelectableState::Disabled;
    if (_pressed) return SelectableState::Pressed;
    return _hovered ? SelectableState::Hovered : SelectableState::Normal;
}

void Selectable::SetFlag(bool& flag, bool value) {
    const SelectableState before = State();
    flag = value;
    if (State() != before) onStateChanged.Raise(State());
}

Graphic* Selectable::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic.Get() : GetNode().Get<Graphic>();
}

void Selectable::Select() {
    if (Selected() == this) return;
    ClearSelection();
    if (!IsActiveAndEnabled()) return;
    Immortal<Selection>().control = this;
    OnSelect();
}

Selectable* Selectable::Selected() {
    return Immortal<Selection>().control.Get();
}

void Selectable::ClearSelection() {
    if (const Ref<Selectable> previous = std::exchange(Immortal<Selection>().control, {})) previous->OnDeselect();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    if (!AcceptsInput()) return;
    Select();
    SetFlag(_pressed, true);
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    SetFlag(_pressed, false);
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    SetFlag(_hovered, true);
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    SetFlag(_hovered, false);
}

void Selectable::OnDisable() {
    if (Selected() == this) ClearSelection();
    SetFlag(_hovered, false);
    SetFlag(_pressed, false);
}

void Selectable::CopyLookFrom(const Component& original) {
    _interactable = static_cast<const Selectable&>(original)._interactable;
}

}  // namespace Engine
