// Keeps at most one of its toggles on. Those that turn off are told before the one that turns on.
#pragma once

#include <vector>

#include "engine/ui/controls/toggle.h"

namespace Engine {

class ToggleGroup : public Component {
public:
    // Unless this is set, the toggle that is on cannot be switched off, and the first one is switched on at the start
    // if none is.
    bool allowSwitchOff = false;

    // The members, in the order they joined.
    const std::vector<Ref<Toggle>>& Toggles() const { return _toggles; }
    // Null when all are off.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true) { SwitchOffAllBut(nullptr, notify); }

protected:
    void OnStart() override;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
