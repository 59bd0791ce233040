#include "engine/scene/prefab.h"
#include "engine/ui/grey_effect.h"
#include "game/home/win_streak/win_streak_race_button.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

}  // namespace

WinStreakRaceButton& WinStreakRaceButton::Create(Node& parent) {
    Node& root = Kit::Box(parent, "WinStreakRaceButton", {200, 220});
    auto& button = root.Add<WinStreakRaceButton>();
    button.m_effect = root.Add<Engine::GreyEffect>();

    const auto face = Kit::PictureButton(root, "Face", "ui/feature_disc", {170, 170});
    Kit::Dock(face, At::kTop);
    Kit::Icon(face.face.GetNode(), "Icon", "lava/icon", 132);
    button.m_btnShowPopup = face;

    Node& lock = Kit::Hidden(Kit::Pin(Kit::Box(root, "Locked", {70, 70}), At::kTop, {60, -120}));
    Kit::Icon(lock, "Lock", "icons/lock", 70);
    button.m_lockedGroup = lock;

    const auto tag = Kit::Dock(Kit::Tag(root, "Duration", "", 190), At::kBottom);
    button.m_txtDuration = tag.label;
    return button;
}

}  // namespace Game
