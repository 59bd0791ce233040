#include "engine/ui/controls/toggle_group.h"

namespace Engine {

Toggle* ToggleGroup::ActiveToggle() const {
    const auto found =
        std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found != _toggles.end() ? found->Get() : nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // A listener may change the members.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (kept != nullptr && !kept->IsOn()) return;
        if (toggle && toggle.Get() != kept && toggle->IsOn()) toggle->Apply(false, notify);
    }
}

void ToggleGroup::OnStart() {
    if (!allowSwitchOff && !_toggles.empty() && ActiveToggle() == nullptr) _toggles.front()->SetIsOn(true);
}

}  // namespace Engine
