// A calendar: six days in two rows of three, the seventh as one wide tile below, and the time until the next day.
#include "game/home/daily/daily_reward_view.h"
#include "game/home/daily/popup_daily_reward.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// Three tiles and the two gaps of 20 in the grid give 3 * 250 + 2 * 20 = 790, the width of the
// seventh tile. A change to one of these numbers needs the others changed too, or the edges no
// longer line up.
constexpr Engine::Vec2 kDay{250, 290};
constexpr Engine::Vec2 kDay7{790, 260};

// The label hangs under the icon's node, so hiding the icon hides its amount with it. Everything
// scales from the icon: a size of 100 gives 36 point text in a box 140 wide, set 8 below the
// bottom edge.
DisplayUIIconValuePair Display(Node& parent, std::string name, float size) {
    Engine::Image& icon = Kit::Icon(parent, std::move(name), {}, size);
    Engine::Label& value =
        Kit::Pin(Kit::Text(icon.GetNode(), "Value", "", Kit::Type::Outlined(size * 0.36f), size * 1.4f), At::kBottom,
                 {0, -size * 0.08f});
    return {icon, value};
}

template <class View>
View& Day(Node& parent, std::string name, Engine::Vec2 size, int displays) {
    Node& node = Kit::Box(parent, std::move(name), size);
    auto& view = node.Add<View>();
    // The three plates are built first and fill the same tile, so the name and the rewards added
    // later are drawn over them.
    view.m_bgWaiting = Kit::Fill(Kit::Plate(node, "Waiting", "ui/cell", size));
    view.m_bgClaimable = Kit::Fill(Kit::Plate(node, "Claimable", "ui/cell_gold", size));
    view.m_bgClaimed = Kit::Fill(Kit::Plate(node, "Claimed", "ui/cell_green", size));
    // In the corner under the name, clear of it and of the rewards.
    Kit::Pin(Kit::Icon(view.m_bgClaimed->GetNode(), "Tick", "icons/tick", 64), At::kBottomRight, {-34, 34});

    view.m_fontWaiting = Kit::Type::Outlined(44);
    view.m_fontClaimable = Kit::Type::Outlined(48, Engine::Color::White(), Kit::ShadeOf(Kit::Hue::Orange));
    view.m_fontClaimed = Kit::Type::Plain(44, Engine::Color::White());
    view.m_fontColorHighlight = Engine::Color::White();
    view.m_fontColorNormal = Kit::Palette::kInk;
    view.m_txtName = Kit::Pin(Kit::Text(node, "Name", "Day", view.m_fontWaiting, size.x - 40), At::kTop, {0, -40});

    Node& box = Kit::Pin(Kit::Box(node, "RewardBox", {size.y * 0.6f, size.y * 0.6f}), At::kCenter, {0, -22});
    view.m_rewardBox = box;
    Kit::Icon(Kit::Fill(Kit::Box(box, "Gift")), "Gift", "icons/gift", size.y * 0.58f);

    Node& single = Kit::Pin(Kit::Box(node, "Single", {size.x, size.y * 0.6f}), At::kCenter, {0, -20});
    view.m_singleRewardDisplay = Display(single, "Reward", size.y * 0.46f);
    Kit::Hidden(*view.m_singleRewardDisplay.imgIcon);
    Node& several = Kit::Pin(Kit::Row(node, "Several", {.gap = 6}), At::kCenter, {0, -20});
    // The icon takes the smaller of what the height and the width allow. A day of 250 by 290 with
    // two displays gets min(116, 115) = 115, and the seventh of 790 by 260 with three gets
    // min(104, 253) = 104.
    for (int k = 0; k < displays; ++k) {
        const auto display =
            Display(several, "Reward" + std::to_string(k + 1), std::min(size.y * 0.4f, size.x / float(displays) - 10));
        Kit::Hidden(*display.imgIcon);
        view.m_multipleRewardsDisplay.push_back(display);
    }
    // The button sits on the tile's own node, so a tap anywhere on the day counts.
    view.m_btnClaim = Kit::MakeTappable<Engine::Button>(node);
    return view;
}

}  // namespace

PopupDailyReward& PopupDailyReward::Build(Node& root) {
    auto& panel = root.Add<PopupDailyReward>();
    const auto popup = Kit::Popup(panel, {.title = "Daily Reward", .hue = Kit::Hue::Green});
    Node& week = Kit::Grid(popup.card, "Week", 3, kDay, 20);
    // The views are added in day order, so day n stands at index n - 1, and the seventh has to be
    // added after this loop.
    for (int day = 1; day <= 6; ++day) {
        panel.m_dailyRewardViews.push_back(Day<DailyRewardView>(week, "Day" + std::to_string(day), kDay, 2));
    }
    auto& seventh = Day<Day7RewardView>(popup.card, "Day7", kDay7, 3);
    seventh.m_txtDescription = Kit::Pin(
        Kit::Text(seventh.GetNode(), "Description", "Big gift!", Kit::Type::kSmall, 220), At::kLeft, {140, -30});
    // The rewards stand right of the line, clear of it.
    Kit::Pin(*seventh.GetNode().FindChild("Several"), At::kCenter, {70, -20});
    // The line is outlined, so it stays light on every plate.
    seventh.m_desColorWaiting = Engine::Color::White();
    seventh.m_desColorClaimable = Kit::Palette::kGold;
    seventh.m_desColorClaimed = Engine::Color(0.86f, 1, 0.86f);
    panel.m_dailyRewardViews.push_back(seventh);
    panel.m_txtRefreshIn = Kit::Text(popup.card, "RefreshIn", "", Kit::Type::kBody, 700);
    return panel;
}

}  // namespace Game
