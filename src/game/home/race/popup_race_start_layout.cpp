/*
 * Builds the race invitation's node tree and hands its message label, countdown label and Join
 * button to the panel, whose other methods count on all three being set.
 */
#include "framework/ui/buttons/just_button.h"
#include "game/home/race/popup_race_start.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

}  // namespace

PopupRaceStart& PopupRaceStart::Build(Node& root) {
    auto& panel = root.Add<PopupRaceStart>();
    const auto popup = Kit::Popup(panel, {.title = "Grand Prix", .hue = Kit::Hue::Blue});

    // A start grid of three cars before the chequered line.
    Node& grid = Kit::Box(popup.card, "Grid", {780, 380});
    Kit::Pin(Kit::Plate(grid, "Road", "race/track", {780, 300}), At::kCenter, {0, -20});
    Kit::Pin(Kit::Plate(grid, "Finish", "race/finish_line", {60, 300}), At::kRight, {-120, -20});
    Kit::Pin(Kit::Icon(grid, "Flag", "race/finish_flag", 170), At::kTopRight, {-90, -70});
    Kit::Pin(Kit::Icon(grid, "CarRed", "race/car_red", 200), At::kCenter, {-210, 60});
    // The yellow car stands at x -110, 100 units nearer the finish line than the red and blue cars
    // at -210.
    Kit::Pin(Kit::Icon(grid, "CarYellow", "race/car_yellow", 220), At::kCenter, {-110, -20});
    Kit::Pin(Kit::Icon(grid, "CarBlue", "race/car_blue", 200), At::kCenter, {-210, -100});
    Kit::Pin(Kit::Icon(grid, "Chest", "icons/chest_race", 150), At::kCenter, {150, 30});

    // The text starts empty because UpdateMessage writes it before the popup shows.
    panel.m_txtMessage = Kit::TextBox(popup.card, "Message", "", Kit::Type::kLead, {780, 200});
    // Needed for the gradient tag in RaceGoalMessage, which would otherwise appear as plain
    // characters.
    panel.m_txtMessage->SetRichText(true);
    const auto ends = Kit::CountdownTag(popup.card, "Duration", 280);
    panel.m_txtDuration = ends.label;
    panel.m_btnJoin = Kit::Button<Quendel::JustButton>(popup.actions, "JoinButton", "Join", {.size = {520, 156}});
    return panel;
}

}  // namespace Game
