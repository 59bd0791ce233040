#include "game/hud/widgets/switch_toggle.h"

#include "engine/animation/animator.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

constexpr Engine::Vec2 kTrackSize{190, 88};
constexpr float kKnobTravel = 48;

// The knob slides over from the other end whenever the look comes up.
Engine::Node& BuildLook(Engine::Node& root, std::string name, Kit::Art track, float knobX) {
    Engine::Node& look = Kit::Plate(root, std::move(name), track, kTrackSize).GetNode();
    Engine::Node& knob = Kit::Pin(Kit::Icon(look, "Knob", "ui/switch_knob"), Kit::At::kCenter, {knobX, 0}).GetNode();
    auto& animator = look.Add<Engine::Animator>();
    animator.AddClip(Engine::AnimationClip("slide")).Drive(knob, Engine::Channel::X, {{0, -knobX}, {0.12f, knobX}});
    animator.unscaledTime = true;
    animator.defaultClip = "slide";
    return look;
}

}  // namespace

SwitchToggle& SwitchToggle::Create(Engine::Node& parent, std::string name) {
    Engine::Node& root = Kit::Box(parent, std::move(name), {kTrackSize.x + 10, 104});
    Engine::Node& on = Kit::Hidden(BuildLook(root, "On", "ui/switch_on", kKnobTravel));
    Engine::Node& off = BuildLook(root, "Off", "ui/switch_off", -kKnobTravel);
    return root.Add<SwitchToggle>(Kit::MakeTappable<Engine::Toggle>(root), on, off);
}

void SwitchToggle::Initialize(std::function<void(bool)> action) {
    _toggle->onValueChanged.Clear();
    _toggle->onValueChanged.Add(this, &SwitchToggle::OnSwitch);
    _toggle->onValueChanged.Add(this, std::move(action));
    OnSwitch(_toggle->IsOn());
}

void SwitchToggle::OnSwitch(bool isOn) {
    _activeObject->SetActive(isOn);
    _inactiveObject->SetActive(!isOn);
}

}  // namespace Game
