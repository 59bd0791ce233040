// The pause popup: a switch for each of music, sound and vibration, then home and resume.
#include "game/hud/pause/pause_panel.h"
#include "game/hud/pause/quit_panel.h"
#include "game/hud/widgets/switch_toggle.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;

// Builds one settings row and puts its switch in the row's trailing slot. The name is a stem for
// both nodes: "Music" gives "MusicRow" and "MusicSwitch".
SwitchToggle& SettingRow(Node& card, std::string name, Kit::Art icon, std::string_view caption) {
    const auto row = Kit::ListRow(card, name + "Row", {.icon = icon, .text = caption});
    return SwitchToggle::Create(row.trailing, name + "Switch");
}

}  // namespace

// Creates the nodes and stores the references that Init later uses without a check. A switch or
// button added to the class must be assigned here too, or Init would wire callbacks to an empty
// reference.
PausePanel& PausePanel::Build(Node& root) {
    auto& panel = root.Add<PausePanel>();
    const auto popup = Kit::Popup(panel, {.title = "Paused"});
    panel._musicSwitchToggle = SettingRow(popup.card, "Music", "icons/music", "Music");
    panel._soundSwitchToggle = SettingRow(popup.card, "Sound", "icons/sound", "Sound");
    panel._vibrateSwitchToggle = SettingRow(popup.card, "Vibration", "icons/vibration", "Vibration");

    Node& buttons = Kit::Row(popup.actions, "Buttons");
    panel._homeButton = Kit::Button(buttons, "HomeButton", "Home", {.hue = Kit::Hue::Red, .icon = "icons/home"});
    panel._resumeButton = Kit::Button(buttons, "ResumeButton", "Resume", {.icon = "icons/play"});
    return panel;
}

// Lays out the quit confirmation with one cell for stars and one for golden items. Both amounts
// start blank, because QuitPanel::BeforeShowing writes them at each showing and switches off the
// picture of whatever was not earned.
QuitPanel& QuitPanel::Build(Node& root) {
    auto& panel = root.Add<QuitPanel>();
    const auto popup = Kit::Popup(panel, {.title = "Quit Level", .hue = Kit::Hue::Red});
    Kit::Paragraph(popup.card, "Caption", "Leave now and lose what this level has brought you?", Kit::Type::kLead);
    Node& row = Kit::Row(popup.card, "Earnings", {.gap = 56});
    const auto stars = Kit::RewardCell(row, "Stars", {.icon = "icons/star", .amount = ""});
    panel._starSprite = stars.icon;
    panel._txtStarAmount = stars.amount;
    // This cell gets no icon here: the sprite belongs to the current collection event, so
    // BeforeShowing sets it while that event is active.
    const auto golden = Kit::RewardCell(row, "GoldenItem", {.icon = {}, .amount = ""});
    panel._goldenItemSprite = golden.icon;
    panel._goldenItemAmount = golden.amount;

    Node& buttons = Kit::Row(popup.actions, "Buttons");
    panel._resumeButton = Kit::Button(buttons, "ResumeButton", "Resume");
    panel._quitButton = Kit::Button(buttons, "QuitButton", "Quit", {.hue = Kit::Hue::Red});
    return panel;
}

}  // namespace Game
