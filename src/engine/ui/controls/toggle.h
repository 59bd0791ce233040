// A control that a tap switches on and off. It starts off.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    // Raised only when the value changes.
    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    // A node that is active only while the toggle is on.
    void SetCheckmark(Node* checkmark);

    // The toggle counts as a member while it is active and enabled.
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CopyLookFrom(const Component& original) override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Apply(bool on, bool notify);
    void JoinGroup();
    void LeaveGroup();

    Ref<ToggleGroup> _group;
    Ref<Node> _checkmark;
    bool _on = false;
};

}  // namespace Engine
