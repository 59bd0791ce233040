/*
 * Builds the node tree of the ready popup and stores on the panel the labels and avatars that
 * IE_ShowFX fills. The count text set here is a placeholder, and the prize stays empty until that
 * routine writes it.
 */
#include "game/home/top/avatar_view.h"
#include "game/home/win_streak/popup_win_streak_race_ready.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;

constexpr int kColumns = 5;
// Caps how many entrants can be seen, since IE_ShowFX stops at the end of the avatar list. Twenty
// slots in five columns make four rows.
constexpr int kSlots = 20;

}  // namespace

PopupWinStreakRaceReady& PopupWinStreakRaceReady::Build(Node& root) {
    auto& panel = root.Add<PopupWinStreakRaceReady>();
    const auto popup = Kit::Popup(panel, {.title = "Get Ready!", .hue = Kit::Hue::Red});

    Node& well = Kit::Well(popup.card, "Crowd");
    Node& count = Kit::Row(well, "Count", {.gap = Kit::Space::kTight});
    Kit::Icon(count, "Icon", "icons/crown", 72);
    panel.m_txtPlayersCount = Kit::Text(count, "Players", "0/100", Kit::Type::kHeading, 400);
    Node& grid = Kit::Grid(well, "Avatars", kColumns, {140, 140}, Kit::Space::kTight);
    for (int i = 0; i < kSlots; ++i) {
        // A slot of its own keeps the grid still while the avatars pop in.
        Node& slot = Kit::Box(grid, "Slot", {140, 140});
        // The list keeps grid order, so the player's record, rotated to the front by IE_ShowFX,
        // lands in the first slot.
        panel.m_playerAvatars.emplace_back(Kit::Hidden(AvatarView::Make(Kit::Box(slot, "Avatar", {130, 130}), false)));
    }

    Kit::Paragraph(popup.card, "Rules", "Everyone who wins 7 levels in a row shares", Kit::Type::kBody, 760);
    Node& prize = Kit::Row(popup.card, "GrandPrize", {.gap = Kit::Space::kTight});
    Kit::Icon(prize, "Coin", "icons/coin", 100);
    panel.m_txtGrandPrize = Kit::Text(prize, "Amount", "", Kit::Type::kAmount, 500);
    return panel;
}

}  // namespace Game
