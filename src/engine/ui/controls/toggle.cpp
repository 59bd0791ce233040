#include "engine/ui/controls/toggle.h"

#include "engine/ui/controls/toggle_group.h"

namespace Engine {

void Toggle::SetCheckmark(Node* checkmark) {
    _checkmark = checkmark;
    if (_checkmark) _checkmark->SetActive(_on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    LeaveGroup();
    _group = group;
    JoinGroup();
}

void Toggle::Set(bool on, bool notify) {
    if (on == _on) return;
    const bool grouped = _group && _group->IsEnabled() && IsActiveAndEnabled();
    if (grouped && on) {
        // Those that turn off must already see this one as on.
        _on = true;
        _group->SwitchOffAllBut(this, notify);
        if (!_on) return;
    } else if (grouped && !_group->allowSwitchOff) {
        return;
    }
    Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
    _on = on;
    if (_checkmark) _checkmark->SetActive(on);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::JoinGroup() {
    if (!_group || !IsActiveAndEnabled()) return;
    std::erase(_group->_toggles, Ref(this));
    _group->_toggles.emplace_back(this);
    if (_on && _group->IsEnabled()) _group->SwitchOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
    if (_group) std::erase(_group->_toggles, Ref(this));
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) SetIsOn(!_on);
}

void Toggle::OnEnable() {
    JoinGroup();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::CopyLookFrom(const Component& original) {
    Selectable::CopyLookFrom(original);
    _on = static_cast<const Toggle&>(original)._on;
}

}  // namespace Engine
