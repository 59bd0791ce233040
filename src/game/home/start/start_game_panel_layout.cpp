/*
 * Builds the start popup from the top down: title, win-streak well, power-up toggles and Play
 * button. It keeps references to the parts that StartGamePanel changes later; the level and streak
 * texts given here are replaced by Refresh before the panel shows.
 */
#include "engine/ui/grey_effect.h"
#include "game/home/start/power_up_button.h"
#include "game/home/start/start_game_panel.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

namespace At = Kit::At;

}  // namespace

StartGamePanel& StartGamePanel::Build(Engine::Node& root) {
    auto& panel = root.Add<StartGamePanel>();
    const auto popup = Kit::Popup(panel, {.title = "Level 1", .hue = Kit::Hue::Blue});
    panel._title = popup.title;

    Engine::Node& streak = Kit::Well(popup.card, "WinStreak");
    panel._winStreakEffect = streak.Add<Engine::GreyEffect>();
    Kit::Text(streak, "Heading", "Win Streak", Kit::Type::kCaption);
    Engine::Node& row = Kit::Row(streak, "Progress", {.gap = Kit::Space::kGap});
    Engine::Node& bubbles = Kit::Row(row, "Bubbles", {.gap = 8});
    // Three flames, like the bar's three sections below, match the goal at which Refresh caps the
    // streak.
    for (int i = 0; i < 3; ++i)
        Kit::Icon(bubbles, "Flame", "icons/flame", 76);
    panel._winStreakBubblesGroup = bubbles;
    panel._winStreakProgressBar = Kit::SectionedBar(row, "Bar", 3, {.hue = Kit::Hue::Yellow, .size = {360, 60}});
    panel._winStreakText = Kit::Text(row, "Count", "0/3", Kit::Type::kCaption, 300);
    // Hangs from the well and not from the bubbles, which Refresh hides exactly when this lock is
    // to show.
    panel._winStreakLockGroup =
        Kit::Hidden(Kit::Pin(Kit::Icon(streak, "Lock", "icons/lock", 84), At::kTopRight, {-40, -40}).GetNode());

    Kit::Text(popup.card, "PowerUpsHeading", "Power-ups", Kit::Type::kLead);
    Engine::Node& powerUps = Kit::Row(popup.card, "PowerUps", {.gap = Kit::Space::kWide});
    // BeforeShowing reaches the toggles through this list, so one left out of it would keep its
    // old pick.
    panel._powerUpButtons = {PowerUpButton::Create(powerUps, IDs::PowerUp::p_Hammer),
                             PowerUpButton::Create(powerUps, IDs::PowerUp::p_Wand)};

    panel._startButton =
        Kit::Button(popup.actions, "StartButton", "Play", {.hue = Kit::Hue::Green, .icon = "icons/play"});
    return panel;
}

}  // namespace Game
