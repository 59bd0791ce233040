// A column of rows: three with switches, two entries with a chevron, and three links.
#include "game/home/settings/panel_setting.h"
#include "game/hud/widgets/switch_toggle.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;

// One name yields both node names: "Music" makes "MusicRow" and, in the row's trailing slot,
// "MusicSwitch". The returned ref is what PanelSetting later sets and listens to.
Engine::Ref<SwitchToggle> SwitchRow(Node& list, std::string name, std::string_view caption, Kit::Art icon) {
    const auto row = Kit::ListRow(list, name + "Row", {.icon = icon, .text = caption, .size = {0, 130}});
    return SwitchToggle::Create(row.trailing, name + "Switch");
}

// The whole row is made tappable, not just the chevron, which is only a picture in the trailing
// slot. The default plate serves the plain entries; the links pass their own.
Engine::Ref<Engine::Button> EntryRow(Node& list, std::string name, std::string_view caption, Kit::Art icon,
                                     Kit::Art plate = "ui/row") {
    const auto row = Kit::ListRow(
        list, name + "Button", {.icon = icon, .text = caption, .size = {0, 120}, .plate = plate, .trailingWidth = 100});
    Kit::Icon(row.trailing, "Chevron", "icons/chevron", 60);
    return Kit::MakeTappable(row.node);
}

}  // namespace

// Init and OnEnable use these refs without checking them, so a row dropped here must also lose its
// lines there.
PanelSetting& PanelSetting::Build(Node& root) {
    auto& panel = root.Add<PanelSetting>();
    const auto popup = Kit::Popup(panel, {.title = "Settings", .hue = Kit::Hue::Blue});
    Node& switches = Kit::Column(popup.card, "Switches", {.gap = Kit::Space::kTight});
    panel._musicSwitchToggle = SwitchRow(switches, "Music", "Music", "icons/music");
    panel._soundSwitchToggle = SwitchRow(switches, "Sound", "Sound", "icons/sound");
    panel._vibrateSwitchToggle = SwitchRow(switches, "Vibration", "Vibration", "icons/vibration");

    Node& entries = Kit::Column(popup.card, "Entries", {.gap = Kit::Space::kTight});
    panel._languageButton = EntryRow(entries, "Language", "Language", "icons/language");
    panel._saveButton = EntryRow(entries, "Save", "Save Progress", "icons/document");

    // The links go into the popup's actions area instead of its card, which keeps them apart from
    // the switches and entries. Their blue plate marks the same difference.
    Node& links = Kit::Column(popup.actions, "Links", {.gap = Kit::Space::kTight});
    panel._supportButton = EntryRow(links, "Support", "Help & Support", "icons/mail", "ui/row_blue");
    panel._policyButton = EntryRow(links, "Policy", "Privacy Policy", "icons/info", "ui/row_blue");
    panel._termsOfUseButton = EntryRow(links, "Terms", "Terms and Conditions", "icons/document", "ui/row_blue");
    return panel;
}

}  // namespace Game
