// The free gift on a gold tile at the top; below it a trail of five gifts that open one after the other.
#include "game/home/online/popup_online_rewards.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

constexpr Engine::Vec2 kFree{800, 250};
// Five slots and their gaps take 5 * 150 + 4 * 16 = 814 of the trail's width of 820, so a wider
// slot or a sixth one needs a wider trail.
constexpr Engine::Vec2 kSlot{150, 200};
// Slot i, counted from 0, shows entry i + 1 of today's group, since entry 0 is the free gift.
constexpr int kAdSlots = 5;
// The tile takes the top 200 of this, which leaves 140 under it for a button of 110.
constexpr float kTrailHeight = 340;
// Where the ad and lock buttons stand, above the trail's foot.
constexpr float kStepLift = 64;

// The icons that the slots show before a booster takes its own.
constexpr const char* kAdSlotIcons[kAdSlots] = {"icons/coin", "icons/random_booster", "icons/coin",
                                                "icons/random_booster", "icons/coin"};

}  // namespace

// Sets the references that Refresh uses without a null check, so a view dropped here has to be
// dropped there too.
PopupOnlineRewards& PopupOnlineRewards::Build(Node& root) {
    auto& panel = root.Add<PopupOnlineRewards>();
    const auto popup = Kit::Popup(panel, {.title = "Online Rewards", .hue = Kit::Hue::Blue});

    Node& free = Kit::Plate(popup.card, "FreeReward", "ui/cell_gold", kFree).GetNode();
    // The tutorial's first step highlights the parent of the gift's icon, which is this box.
    // Wrapping the icon in another node would change what is highlighted.
    Node& gift = Kit::Pin(Kit::Box(free, "Gift", {260, 230}), At::kLeft, {170, 0});
    Kit::Rays(gift, 260);
    panel.m_rewardView.imgReward = Kit::Pin(Kit::Icon(gift, "Icon", "icons/coin", 150), At::kCenter, {0, 20});
    panel.m_rewardView.txtReward =
        Kit::Pin(Kit::Text(gift, "Amount", "", Kit::Type::kHeading, 240), At::kBottom, {0, 36});
    Node& side = Kit::Pin(Kit::Column(free, "Side", {.gap = Kit::Space::kTight}), At::kRight, {-230, 0});
    Kit::Text(side, "Caption", "Free gift", Kit::Type::kHeading, 420);
    // The collect button and the cooling clock share this box. Refresh shows the button once the
    // free countdown is below 1, and the clock while it is above 0.
    Node& claim = Kit::Box(side, "Claim", {400, 140});
    panel.m_rewardView.btnCollect = Kit::Fill(Kit::Button(claim, "CollectFreeButton", "Collect", {.size = {380, 130}}));
    Node& cooling = Kit::Hidden(Kit::Fill(Kit::Box(claim, "Cooling")));
    panel.m_rewardView._inactiveGroup = cooling;
    panel.m_rewardView.txtCountdown = Kit::Pin(Kit::CountdownTag(cooling, "Countdown", 260), At::kCenter).label;

    Kit::Text(popup.card, "AdCaption", "Watch a video, open a gift", Kit::Type::kBody, 780);
    Node& trail = Kit::Box(popup.card, "Trail", {820, kTrailHeight});
    panel._adTrail = trail;
    // The path runs between the buttons under the gifts, from one step to the next.
    Kit::Pin(Kit::Plate(trail, "Path", "ui/progress_track", {700, 36}), At::kBottom, {0, kStepLift});
    Node& slots = Kit::Fill(Kit::Row(trail, "Slots", {.gap = 16, .align = Engine::Alignment::UpperCenter}));
    for (int i = 0; i < kAdSlots; ++i) {
        Node& slot = Kit::Box(slots, "AdSlot" + std::to_string(i + 1), {kSlot.x, kTrailHeight});
        Node& tile = Kit::Dock(Kit::Box(slot, "Tile", kSlot), At::kTop);
        AdRewardView view;
        // The order of the plates matters: on the next gift both the grey and the gold one are
        // active, and the gold one, made later, lies on top.
        view.waiting = Kit::Fill(Kit::Plate(tile, "Waiting", "ui/cell_grey", kSlot)).GetNode();
        view.available = Kit::Hidden(Kit::Fill(Kit::Plate(tile, "Available", "ui/cell_gold", kSlot))).GetNode();
        view.claimed = Kit::Hidden(Kit::Fill(Kit::Plate(tile, "Claimed", "ui/cell_green", kSlot))).GetNode();
        // Refresh replaces this icon only for a booster; a gift of another type keeps it.
        view.imgReward = Kit::Pin(Kit::Icon(tile, "Icon", kAdSlotIcons[i], 96), At::kCenter, {0, 20});
        view.txtReward = Kit::Pin(Kit::Text(tile, "Amount", "", Kit::Type::Outlined(40), 140), At::kBottom, {0, 30});
        Kit::Pin(Kit::Icon(*view.claimed, "Tick", "icons/tick", 70), At::kTopRight, {-16, -16});
        // Shares its place with the lock below. Refresh shows this button on the next gift only
        // and the lock only on the gifts after that, so the two are never on show together.
        view.btnCollect = Kit::Hidden(
            Kit::Pin(Kit::IconButton(slot, "CollectAdButton", "icons/ad", {.hue = Kit::Hue::Yellow, .size = 110}),
                     At::kBottom, {0, kStepLift}));
        view.btnLock = Kit::Pin(Kit::IconButton(slot, "LockButton", "icons/lock", {.hue = Kit::Hue::Grey, .size = 110}),
                                At::kBottom, {0, kStepLift});
        // Added once its references are set, since the vector stores a copy. The order must follow
        // the rewards, as Refresh finds a view by its position.
        panel.m_adRewardViews.push_back(view);
    }
    panel.m_txtRefreshCountdown = Kit::Text(popup.card, "RefreshIn", "", Kit::Type::kBody, 700);
    return panel;
}

}  // namespace Game
