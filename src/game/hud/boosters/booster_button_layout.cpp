/*
 * Builds the node tree of a booster button and hands its parts to the component. Two groups lie on
 * the button's face, one for use and one for the lock, and SetLocked later shows one of them. The
 * tutorial is put together here as well, with callbacks into the same component.
 */
#include "game/hud/boosters/booster_button.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

constexpr Engine::Vec2 kSize{180, 172};
constexpr Engine::Vec2 kBadgeOffset{-10, 22};

std::string NodeName(IDs::Booster type) {
    std::string name = BoosterFacts::BoosterName(type) + "Button";
    // Booster names may hold spaces: "Shopping Cart" gives "ShoppingCartButton".
    std::erase(name, ' ');
    return name;
}

}  // namespace

BoosterButton& BoosterButton::Create(Node& parent, IDs::Booster type) {
    const auto parts = Kit::PictureButton<Engine::Button>(parent, NodeName(type), "ui/button_green", kSize);
    auto& button = parts.node.Add<BoosterButton>(type);
    button._useBoosterButton = parts;

    Node& enabled = Kit::Layer(parts.face.GetNode(), "Enabled");
    Kit::Pin(Kit::Icon(enabled, "Icon", BoosterFacts::Icon(type), 128), At::kCenter, {0, 10});
    // The count and the plus share one corner, because UpdateBoosterAmount shows just one of them
    // at a time.
    const auto amount = Kit::Pin(Kit::Badge(enabled, "Amount", "0"), At::kBottomRight, kBadgeOffset);
    const auto plus = Kit::Pin(Kit::Badge(enabled, "Plus", "+"), At::kBottomRight, kBadgeOffset);
    button._enabledGroup = enabled;
    button._amountPanelObject = amount.node;
    button._amountText = amount.label;
    button._plusIconObject = plus.node;

    // Starts hidden, which matches _isLocked being false until SetLocked is called.
    Node& locked = Kit::Hidden(Kit::Plate(parts.face.GetNode(), "Locked", "ui/button_grey", kSize)).GetNode();
    Kit::Pin(Kit::Icon(locked, "Lock", "icons/lock", 88), At::kCenter, {0, 30});
    button._lockedGroup = locked;
    button._lockText =
        Kit::Pin(Kit::TextBox(locked, "Level", "", Kit::Type::Outlined(42), {150, 56}), At::kCenter, {0, -34});

    // Hung on the button itself, not in a group, so switching the groups does not switch the
    // sparks.
    button._unlockVFX = Kit::Particles(parts.node, "UnlockSparks", Kit::Effects::StarBurst(), false);

    // The callbacks run after Create has returned, so each keeps its own copy of this reference.
    const Engine::Ref<BoosterButton> self = button;
    button._unlockTutorial = {{.progressConditionType = TutorialStepType::ManualClick,
                               .hasTextDisplay = true,
                               .text = std::string(BoosterFacts::TutorialText(type)),
                               .textBoxCustomPosition = parent,
                               .textBoxCustomPositionOffset = {0, 520, 0},
                               .highlightedObjects = {parts.node},
                               .invertHandTapFocusObject = true,
                               .handTapFocusObject = parts.node,
                               .targetButton = parts.button,
                               .onTutorialStepStartCallback = [self] { self->TrackTutorialStart(); },
                               .onTutorialStepEndCallback = [self] { self->OnTutorialFinish(); }}};
    return button;
}

}  // namespace Game
