// The warning: a title given by the opener, one warning at a time on the card, and quit and resume below it.
#include "engine/ui/image.h"
#include "game/hud/warning/currency_warning.h"
#include "game/hud/warning/warning_panel.h"
#include "game/hud/warning/win_streak_warning.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// The warnings are all centred on this one stage, as they take turns; its width is also that of
// their captions.
constexpr Engine::Vec2 kStageSize{760, 400};
constexpr float kLossIcon = 150;

// A picture that gets struck through from left to right.
Engine::Image& StruckIcon(Node& row, std::string name, Kit::Art art, std::vector<Engine::Ref<Engine::Image>>& slashes) {
    Engine::Image& icon = Kit::Icon(row, std::move(name), art, kLossIcon);
    // The slash is a child of the icon, so switching off the icon's node hides both.
    Engine::Image& slash = Kit::Fill(Kit::Icon(icon.GetNode(), "Slash", "icons/slash", kLossIcon));
    // Filling from the left turns a growing fill amount into a stroke: at 0.5 the left half of the
    // slash is drawn.
    slash.SetFill(Engine::FillMethod::Horizontal, Engine::FillOrigin::Left);
    slashes.push_back(slash);
    return icon;
}

}  // namespace

CurrencyWarning& CurrencyWarning::Build(Node& parent) {
    Node& node = Kit::Column(parent, "CurrencyWarning", {.gap = Kit::Space::kWide});
    // The component sits on the column, so scaling or switching its node acts on the caption and
    // icons together.
    auto& warning = node.Add<CurrencyWarning>();
    // Refresh words it for what is lost.
    warning._caption = Kit::Paragraph(node, "Caption", "", Kit::Type::kLead, kStageSize.x);
    Node& row = Kit::Row(node, "Losses", {.gap = 56});
    warning._liveSprite = StruckIcon(row, "Life", "icons/life", warning._slashes);
    warning._starSprite = StruckIcon(row, "Stars", "icons/star", warning._slashes);
    // The amount hangs from the star and disappears with it. The life has no such label, since
    // leaving costs just one.
    warning._txtStarAmount = Kit::Pin(Kit::Text(warning._starSprite->GetNode(), "Amount", "", Kit::Type::kCaption, 140),
                                      At::kBottom, {0, 6});
    // No picture is given here: Refresh sets the sprite of the current golden item whenever the
    // icon is shown.
    warning._goldenItemSprite = StruckIcon(row, "GoldenItem", {}, warning._slashes);
    warning._goldenItemAmount = Kit::Pin(
        Kit::Text(warning._goldenItemSprite->GetNode(), "Amount", "", Kit::Type::kCaption, 140), At::kBottom, {0, 6});
    return warning;
}

WinStreakWarning& WinStreakWarning::Build(Node& parent) {
    Node& node = Kit::Column(parent, "WinStreakWarning", {.gap = Kit::Space::kWide});
    auto& warning = node.Add<WinStreakWarning>();
    Kit::Paragraph(node, "Caption", "Your win streak will be lost!", Kit::Type::kLead, kStageSize.x);
    Node& row = Kit::Row(node, "Streak", {.gap = Kit::Space::kGap});
    Kit::Icon(row, "Flame", "icons/flame", 130);
    // The section count is the same limit that Refresh cuts the streak to, so a full bar is the
    // highest value shown.
    warning._winStreakProgressBar =
        Kit::SectionedBar(row, "Bar", kSections, {.hue = Kit::Hue::Yellow, .size = {480, 72}});
    warning._winStreakText = Kit::Text(warning._winStreakProgressBar->GetNode(), "Value", "", Kit::Type::Outlined(48));
    return warning;
}

WarningPanel& WarningPanel::Build(Node& root) {
    auto& panel = root.Add<WarningPanel>();
    const auto popup = Kit::Popup(panel, {.title = "Quit Level", .hue = Kit::Hue::Red});
    // The title above is only a start value; Init replaces it with the opener's text through this
    // reference.
    panel._txtTitle = popup.title;

    Node& stage = Kit::Box(popup.card, "Warnings", kStageSize);
    // The order here is the order of showing. CurrencyWarning keeps the base CanShow, which is
    // true, so it comes first each time: without a win streak one press of quit confirms, with one
    // it takes two.
    panel._warningElements.push_back(Kit::Pin(CurrencyWarning::Build(stage), At::kCenter));
    panel._warningElements.push_back(Kit::Pin(WinStreakWarning::Build(stage), At::kCenter));

    Node& buttons = Kit::Row(popup.actions, "Buttons");
    // The buttons are only stored here; their clicks are connected in the panel's Init without
    // arguments.
    panel._resumeButton = Kit::Button(buttons, "ResumeButton", "Resume", {.hue = Kit::Hue::Green});
    panel._quitButton = Kit::Button(buttons, "QuitButton", "Quit", {.hue = Kit::Hue::Red});
    return panel;
}

}  // namespace Game
