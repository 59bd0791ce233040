/*
 * Builds the reward popup: a hero area with the treasure and the player's avatar, the coin row,
 * the message, the row of other winners and the Claim button. The panel keeps references to the
 * parts that Refresh fills, and their texts start empty.
 */
#include "framework/ui/layout/horizontal_alignment.h"
#include "game/home/top/avatar_view.h"
#include "game/home/win_streak/popup_win_streak_race_reward.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

constexpr float kOtherSize = 84;

}  // namespace

// Must run before Init, since Refresh uses these avatars and labels without checking that they
// exist.
PopupWinStreakRaceReward& PopupWinStreakRaceReward::Build(Node& root) {
    auto& panel = root.Add<PopupWinStreakRaceReward>();
    const auto popup = Kit::Popup(panel, {.title = "You Made It!", .hue = Kit::Hue::Red, .closeButton = false});

    Node& hero = Kit::Box(popup.card, "Hero", {780, 360});
    Kit::Pin(Kit::Rays(hero, 520), At::kCenter, {0, 10});
    Kit::Pin(Kit::Plate(hero, "Treasure", "lava/treasure", {300, 251}), At::kCenter, {-170, -20});
    panel.m_myPlayerAva =
        Kit::Pin(AvatarView::Make(Kit::Box(hero, "MyAvatar", {190, 190}), false), At::kCenter, {170, 20});
    Kit::Particles(hero, "Sparkle", Kit::Effects::Sparkle(300));

    Node& reward = Kit::Row(popup.card, "Reward", {.gap = Kit::Space::kTight});
    panel.m_rwCoin = Kit::Icon(reward, "Coin", "icons/coin", 120).GetNode();
    panel.m_txtRwCoin = Kit::Text(reward, "Amount", "", Kit::Type::kAmount, 480);

    panel.m_txtMessage = Kit::Paragraph(popup.card, "Message", "", Kit::Type::kBody, 780);
    Node& others = Kit::Box(popup.card, "OtherWinners", {800, kOtherSize + 20});
    auto& row = others.Add<Quendel::HorizontalAlignmentUI>();
    row.alignmentType = Quendel::RowArranger::Alignment::Center;
    // The step is the avatar's width plus a small gap, 84 + 4 = 88. Nine avatars then span 8 * 88
    // + 84 = 788, just inside the 800 of the container.
    row.cellDistance = kOtherSize + 4;
    panel.m_otherPlayerAvatarsContainer = row;
    // One more than the maximum, because Refresh can show nine others when the player's record is
    // not among the first nine.
    for (int i = 0; i < MAX_OTHER_PLAYER_AVATARS + 1; ++i) {
        panel.m_otherPlayerAvatars.emplace_back(
            Kit::Hidden(AvatarView::Make(Kit::Box(others, "Avatar", {kOtherSize, kOtherSize}), false)));
    }

    // There is no close button, so Claim takes the place of the panel's back button.
    panel.btnBack = Kit::Button(popup.actions, "ClaimButton", "Claim", {.size = {520, 156}});
    return panel;
}

}  // namespace Game
