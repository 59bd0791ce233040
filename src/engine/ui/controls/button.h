// A control that raises an event when it is tapped. It needs a raycast target on or below its node.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace Engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (AcceptsInput()) onClick.Raise();
    }
};

}  // namespace Engine
