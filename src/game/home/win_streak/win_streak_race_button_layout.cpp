#include "engine/ui/grey_effect.h"
#include "game/home/win_streak/win_streak_race_button.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// The measures of the main page's other feature buttons.
constexpr Engine::Vec2 kSize{210, 232};
constexpr float kDisc = 168;

}  // namespace

WinStreakRaceButton& WinStreakRaceButton::Create(Node& parent) {
    Node& root = Kit::Box(parent, "WinStreakRace", kSize);
    auto& button = root.Add<WinStreakRaceButton>();
    button.m_effect = root.Add<Engine::GreyEffect>();

    const auto disc =
        Kit::Dock(Kit::PictureButton(root, "WinStreakRaceButton", "ui/feature_disc", {kDisc, kDisc}), At::kTop);
    Kit::Pin(Kit::Icon(disc.face.GetNode(), "Icon", "lava/icon", 132), At::kCenter, {0, 4});
    button.m_btnShowPopup = disc;
    button.m_lockedGroup = Kit::Hidden(
        Kit::Pin(Kit::Icon(disc.face.GetNode(), "Lock", "icons/lock", 70), At::kBottomRight, {-14, 18}).GetNode());

    Node& foot = Kit::Dock(Kit::Box(root, "Foot", {kSize.x, 64}), At::kBottom);
    // The tag keeps inside the button, which stands at the screen's edge.
    button.m_txtDuration = Kit::Pin(Kit::Tag(foot, "Duration", "", 150, kSize.x - 44), At::kCenter).label;
    return button;
}

}  // namespace Game
