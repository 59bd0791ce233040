// A value within a range, shown by a fill and a handle. One that is not interactable is a progress bar.
#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/track_direction.h"

namespace Engine {

class Slider : public Selectable, public DragHandler {
public:
    // Raised only when the value changes.
    Event<float> onValueChanged;

    // Always within the range, which is 0 to 1 at first.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }

    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);
    void SetWholeNumbers(bool whole);

    // The parent of each part is its track. A fill with a filled image gets its amount set; any other is anchored from
    // the track's start to the value, so its size delta should be zero.
    Node* Fill() const { return _fill.Get(); }
    void SetFill(Node* fill);
    Node* HandleNode() const { return _handleNode.Get(); }
    void SetHandleNode(Node* handle);
    void SetDirection(TrackDirection direction);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void CopyLookFrom(const Component& original) override;

private:
    void ShowValue();

    Ref<Node> _fill;
    Ref<Node> _handleNode;
    TrackDirection _direction = TrackDirection::LeftToRight;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace Engine
