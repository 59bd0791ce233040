// A handle that slides along a track, with a value from 0 to 1. It works without a handle too, as a bare value.
#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/track_direction.h"

namespace Engine {

class Scrollbar : public Selectable, public DragHandler {
public:
    // Raised only when the value changes.
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The share of the track that the handle covers.
    float Size() const { return _size; }
    void SetSize(float size);

    // The handle's parent is the track. A vertical scroll view wants BottomToTop.
    void SetHandleNode(Node* handle);
    void SetDirection(TrackDirection direction);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float HandleStart() const { return _value * (1 - _size); }
    float ShareAt(const PointerEvent& event) const;
    void ShowValue();

    Ref<Node> _handleNode;
    TrackDirection _direction = TrackDirection::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    // From the handle's start to where it was grabbed, as a share of the track.
    float _grip = 0;
};

}  // namespace Engine
