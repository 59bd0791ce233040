// The pointer's side of the event system, as an object that a scene can hold. Pointer events flow whether or not there
// is one; the current module also keeps each pointer's last event, so that anyone can ask what a pointer is over.
#pragma once

#include <map>

#include "engine/ui/pointer/pointer_handlers.h"

namespace Engine {

class InputModule : public Component {
public:
    // The module enabled last; null when none is enabled.
    static InputModule* Current();

    // That pointer's last event since this module was enabled; null when it has sent none.
    const PointerEvent* LastEvent(int pointerId) const;

    // For the pointer router.
    void Record(const PointerEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<int, PointerEvent> _lastEvents;
};

}  // namespace Engine
