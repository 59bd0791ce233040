/*
 * Builds the start popup: a lava scene, the rules, the prize and two columns of actions, Ready and
 * Wait. Both columns share the popup's action area, and UpdateMessage activates one and hides the
 * other. Labels and buttons are stored on the panel because the popup's code writes the texts and
 * hooks up the clicks through them.
 */
#include "engine/ui/rect_clip.h"
#include "framework/ui/buttons/just_button.h"
#include "game/home/win_streak/popup_win_streak_race_start.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

}  // namespace

PopupWinStreakRaceStart& PopupWinStreakRaceStart::Build(Node& root) {
    auto& panel = root.Add<PopupWinStreakRaceStart>();
    const auto popup = Kit::Popup(panel, {.title = "Lava Quest", .hue = Kit::Hue::Red});

    // The treasure on its island, across the lava.
    Node& scene = Kit::Box(popup.card, "Scene", {780, 420});
    Kit::Pin(Kit::Plate(scene, "Lava", "lava/background", {780, 1228}), At::kCenter);
    // The lava plate is 1228 high in a scene of 420, so centred it sticks out by (1228 - 420) / 2
    // = 404 above and below. The clip cuts that off.
    scene.Add<Engine::RectClip>();
    Kit::Pin(Kit::Plate(scene, "Island", "lava/island", {520, 320}), At::kCenter, {0, -40});
    Kit::Pin(Kit::Plate(scene, "Treasure", "lava/treasure", {300, 251}), At::kCenter, {0, 40});
    Kit::Pin(Kit::Plate(scene, "Stone", "lava/stone", {150, 92}), At::kBottomLeft, {90, 50});
    Kit::Pin(Kit::Plate(scene, "Stone", "lava/stone", {130, 80}), At::kBottomRight, {-80, 70});

    Kit::Paragraph(popup.card, "Rules", "Win 7 levels in a row and share the grand prize with every other winner!",
                   Kit::Type::kBody, 760);
    Node& prize = Kit::Row(popup.card, "GrandPrize", {.gap = Kit::Space::kTight});
    Kit::Icon(prize, "Coin", "icons/coin", 110);
    // Stays empty until Init writes the configured prize.
    panel.m_txtGrandPrize = Kit::Text(prize, "Amount", "", Kit::Type::kAmount, 500);

    Node& ready = Kit::Column(popup.actions, "Ready", {.gap = Kit::Space::kGap});
    panel.m_ready = ready;
    const auto ends = Kit::CountdownTag(ready, "EndTime", 280);
    panel.m_txtEndTime = ends.label;
    panel.m_btnJoin = Kit::Button<Quendel::JustButton>(ready, "JoinButton", "Join", {.size = {520, 156}});

    // Hidden from the start, so the two columns do not show together before UpdateMessage has
    // chosen.
    Node& wait = Kit::Hidden(Kit::Column(popup.actions, "Wait", {.gap = Kit::Space::kGap}));
    panel.m_wait = wait;
    panel.m_txtNewRoundMessage = Kit::Text(wait, "Message", "", Kit::Type::kCaption, 760);
    const auto next = Kit::CountdownTag(wait, "NewRoundTime", 280);
    panel.m_txtNewRoundTime = next.label;
    // Kept apart from the panel's own back button; Init ties its click to the same handler.
    panel.m_btnOk =
        Kit::Button<Quendel::JustButton>(wait, "OkButton", "OK", {.hue = Kit::Hue::Blue, .size = {420, 156}});
    return panel;
}

}  // namespace Game
