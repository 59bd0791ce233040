/*
 * Keeps one of two nodes visible to match a toggle, by listening to it, and hands each change on
 * to one action.
 */
#include "game/hud/widgets/switch_toggle.h"

#include "game/kit/kit.h"

namespace Game {

SwitchToggle& SwitchToggle::Create(Engine::Node& parent, std::string name) {
    Quendel::CustomToggleSlider& toggle = Kit::Switch(parent, std::move(name));
    return toggle.GetNode().Add<SwitchToggle>(toggle, *toggle.onObjects.front(), *toggle.offObjects.front());
}

void SwitchToggle::Initialize(std::function<void(bool)> action) {
    _toggle->onValueChanged.Clear();
    _toggle->onValueChanged.Add(this, &SwitchToggle::OnSwitch);
    _toggle->onValueChanged.Add(this, std::move(action));
    // Sets the look for the present state without calling the action.
    OnSwitch(_toggle->IsOn());
}

void SwitchToggle::OnSwitch(bool isOn) {
    _activeObject->SetActive(isOn);
    _inactiveObject->SetActive(!isOn);
}

}  // namespace Game
