#include "engine/ui/controls/scrollbar.h"

namespace Engine {

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Raise(_value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    _value = Clamp01(value);
    ShowValue();
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    ShowValue();
}

void Scrollbar::SetHandleNode(Node* handle) {
    _handleNode = handle;
    ShowValue();
}

void Scrollbar::SetDirection(TrackDirection direction) {
    _direction = direction;
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (_handleNode) AnchorToTrack(*_handleNode, _direction, HandleStart(), HandleStart() + _size);
}

float Scrollbar::ShareAt(const PointerEvent& event) const {
    const Node* track = _handleNode ? _handleNode->Parent() : nullptr;
    return ShareOfTrack(track != nullptr ? *track : GetNode(), _direction, event.WorldPosition());
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    _grip = ShareAt(event) - HandleStart();
    if (_grip >= 0 && _grip <= _size) return;
    // A press beside the handle brings its middle there.
    _grip = _size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (AcceptsInput() && _size < 1) SetValue((ShareAt(event) - _grip) / (1 - _size));
}

}  // namespace Engine
