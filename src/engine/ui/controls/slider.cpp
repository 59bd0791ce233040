#include "engine/ui/controls/slider.h"

#include <cmath>

#include "engine/ui/image.h"

namespace Engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Progress out of a total of zero arrives here as not-a-number, which must not reach the anchors.
    if (std::isnan(value)) value = _min;
    _value = std::max(_min, std::min(_wholeNumbers ? std::nearbyint(value) : value, _max));
    ShowValue();
}

void Slider::SetMinValue(float min) {
    _min = min;
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::SetFill(Node* fill) {
    _fill = fill;
    ShowValue();
}

void Slider::SetHandleNode(Node* handle) {
    _handleNode = handle;
    ShowValue();
}

void Slider::SetDirection(TrackDirection direction) {
    _direction = direction;
    ShowValue();
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (_handleNode) AnchorToTrack(*_handleNode, _direction, share, share);
    if (!_fill) return;
    if (auto* image = _fill->Get<Image>(); image != nullptr && image->Type() == ImageType::Filled) {
        image->SetFillAmount(share);
    } else {
        AnchorToTrack(*_fill, _direction, 0, share);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Node* part = _handleNode ? _handleNode.Get() : _fill.Get();
    const Node& track = part != nullptr && part->Parent() != nullptr ? *part->Parent() : GetNode();
    SetNormalizedValue(ShareOfTrack(track, _direction, event.WorldPosition()));
}

void Slider::CopyLookFrom(const Component& original) {
    Selectable::CopyLookFrom(original);
    const auto& source = static_cast<const Slider&>(original);
    _min = source._min;
    _max = source._max;
    _value = source._value;
}

}  // namespace Engine
