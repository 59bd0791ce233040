// An on/off switch that has one look for each state.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/ui/controls/toggle.h"

namespace Game {

class SwitchToggle final : public Engine::Component {
public:
    // A track with a knob, on a node of that name: `SwitchToggle::Create(row.trailing, "MusicSwitch")`.
    static SwitchToggle& Create(Engine::Node& parent, std::string name);

    SwitchToggle(Engine::Toggle& toggle, Engine::Node& activeObject, Engine::Node& inactiveObject)
        : _toggle(toggle), _activeObject(activeObject), _inactiveObject(inactiveObject) {}

    // Replaces every listener of the toggle.
    void Initialize(std::function<void(bool)> action);
    void OnSwitch(bool isOn);
    // A change is reported like a tap.
    void SetOn(bool on) { _toggle->SetIsOn(on); }

private:
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Node> _activeObject;
    Engine::Ref<Engine::Node> _inactiveObject;
};

}  // namespace Game
