// The collection bar of the main page, its panel, its rows and its introduction.
#include "engine/particles/particle_system.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "framework/ui/bars/progress_bar.h"
#include "framework/ui/buttons/just_button.h"
#include "game/home/collection/collection_item_progress_bar.h"
#include "game/home/collection/collection_item_view.h"
#include "game/home/collection/panel_collection.h"
#include "game/home/collection/panel_collection_info.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
using Engine::Vec2;
namespace At = Kit::At;

constexpr Vec2 kRowSize{820, 150};

}  // namespace

// Builds the bar to the slot's own size and returns the component with its widget references set.
// The item, bar and reward go under Main, the lock line under its sibling Locked; both fill the
// same area, so either can be shown without touching the other.
CollectionItemProgressBar& CollectionItemProgressBar::Create(Node& slot) {
    const Vec2 kBarSize = slot.SizeDelta();
    Node& root = Kit::Fill(Kit::Box(slot, "CollectionItemProgressBar", kBarSize));
    auto& bar = root.Add<CollectionItemProgressBar>();
    Kit::Fill(Kit::Plate(root, "Plate", "ui/pill", kBarSize));
    bar.m_btnSelect = Kit::MakeTappable<Quendel::JustButton>(root);

    // The reward's box is a square ten less than the bar's height. A slot 150 high gives a side of
    // 140, an icon of 120 and, with the pin below, an offset of -140 / 2 - 6 = -76 from the right
    // edge.
    const float side = kBarSize.y - 10;
    Node& main = Kit::Fill(Kit::Box(root, "Main"));
    bar.m_main = main;
    bar.m_imgArchivedItem = Kit::Pin(Kit::Icon(main, "Item", {}, 110), At::kLeft, {70, 4});
    auto& progress =
        Kit::Pin(Kit::ProgressBar(main, "Bar", {.hue = Kit::Hue::Green, .size = {480, 64}}), At::kCenter, {-10, 8});
    bar.m_progressBar = progress;
    bar.m_txtDuration = Kit::Pin(Kit::Text(main, "Duration", "", Kit::Type::Outlined(30), 300), At::kBottom, {0, 14});
    // A prefab of its own, since the reward's popup flies a copy of it.
    const Engine::Prefab futureReward("FutureReward", [side](Node& node) {
        // The lambda holds its own copy of the side, so it doesn't depend on this function's
        // locals.
        node.SetSizeDelta({side, side});
        Kit::Icon(node, "Icon", "icons/gift", side - 20);
        Kit::Pin(Kit::Text(node, "Value", "", Kit::Type::kSmall, 130), At::kBottom, {0, 6});
    });
    Node& future = Kit::Pin(futureReward.Instantiate(&main), At::kRight, {-side / 2 - 6, 4});
    bar.m_futureRwGroup = future;
    // Both children are found by the names that the prefab's builder gives them and are
    // dereferenced at once, so a name changed there must change here too.
    bar.m_imgFutureRw = future.FindChild("Icon")->Get<Engine::Image>();
    bar.m_txtFutureRw = future.FindChild("Value")->Get<Engine::Label>();

    Node& lock = Kit::Hidden(Kit::Fill(Kit::Row(root, "Locked", {.gap = Kit::Space::kTight})));
    Kit::Icon(lock, "Lock", "icons/lock", 72);
    bar.m_txtLock = Kit::Text(lock, "Text", "", Kit::Type::kCaption, 600);
    return bar;
}

// Makes the row's widgets without any data: the number, reward icon and amount stay blank until
// Init fills them from a milestone config.
void CollectionItemView::Build(Node& root) {
    root.SetSize(kRowSize);
    auto& view = root.Add<CollectionItemView>();
    Engine::Image& plate = Kit::Fill(Kit::Plate(root, "Plate", "ui/row", kRowSize));
    view.m_imgRwBg = plate;
    // Looked up once and kept on the view; Refresh swaps it onto the plate for the last configured
    // milestone.
    view.m_sptFinalRwBg = Engine::Sprite::Find("ui/row_gold");

    Node& badge = Kit::Pin(Kit::Plate(root, "Milestone", "ui/badge", {96, 96}).GetNode(), At::kLeft, {76, 0});
    view.m_txtLevel = Kit::Text(badge, "Number", "", Kit::Type::kCaption, 80);

    view.m_imgRwIcon = Kit::Pin(Kit::Icon(root, "RewardIcon", {}, 110), At::kCenter, {-80, 0});
    view.m_txtRwValue = Kit::Dock(Kit::Text(root, "RewardValue", "", Kit::Type::kCaption, 220), At::kCenter, {20, 0});
    // Set after docking, so this is the position that the amount ends up with.
    view.m_txtRwValue->GetNode().SetAnchoredPosition({80, 0});

    // The three state icons share one box, and only the lock is visible as built. Refresh turns
    // them on and off from there.
    Node& state = Kit::Pin(Kit::Box(root, "State", {120, 120}), At::kRight, {-80, 0});
    view.m_goLock = Kit::Icon(state, "Lock", "icons/lock", 84).GetNode();
    view.m_goActivated = Kit::Hidden(Kit::Icon(state, "Open", "icons/gift", 96).GetNode());
    view.m_goCompleted = Kit::Hidden(Kit::Icon(state, "Done", "icons/tick", 90).GetNode());
    // Refresh activates this node for the current milestone only. Scrolling switches the effect's
    // enabled flag instead, so the two controls don't overwrite each other.
    view.m_availableEffect = Kit::Hidden(Kit::Particles(root, "Available", Kit::Effects::Sparkle(200)));
}

// Builds the block for either panel and returns its references by value. The panel must keep the
// returned struct, since its refresh and its countdown reach these widgets through it.
CollectionSummary CollectionSummary::Build(Node& parent) {
    CollectionSummary summary;
    Node& top = Kit::Row(parent, "Summary", {.gap = Kit::Space::kGap});
    Node& spot = Kit::Box(top, "Item", {200, 200});
    Kit::Rays(spot, 240);
    summary.imgArchivedItem = Kit::Icon(spot, "Icon", {}, 170);
    Node& right = Kit::Column(top, "Progress", {.gap = Kit::Space::kTight});
    summary.progress = Kit::ProgressBar(right, "Bar", {.hue = Kit::Hue::Green, .size = {440, 64}});
    Node& next = Kit::Row(right, "Next", {.gap = Kit::Space::kTight});
    Kit::Text(next, "Caption", "Next reward:", Kit::Type::Plain(40), 260);
    summary.imgFutureRw = Kit::Icon(next, "Icon", {}, 80);
    summary.txtFutureRw = Kit::Text(next, "Value", "", Kit::Type::kSmall, 160);
    // The owning panel's countdown writes this label; CollectionSummary::Refresh leaves it alone.
    const auto timer = Kit::CountdownTag(right, "Duration", 260);
    summary.txtDuration = timer.label;
    return summary;
}

PanelCollection& PanelCollection::Build(Node& root) {
    auto& panel = root.Add<PanelCollection>();
    const auto popup = Kit::Popup(panel, {.title = "Collection", .hue = Kit::Hue::Purple});
    panel.m_btnInfo = Kit::Pin(Kit::IconButton(popup.node, "InfoButton", "icons/info", {.size = 100, .round = true}),
                               At::kTopLeft, {44, -40});
    panel.m_summary = CollectionSummary::Build(popup.card);

    // The list is 840 wide, 20 more than a row. Six rows of 150 would need 900, more than its
    // height of 820, so a longer list has to scroll.
    const auto list = Kit::ScrollList(popup.card, "Milestones", {kRowSize.x + 20, 820}, 10);
    panel.m_scrollRectMask = list.node;
    // One row must exist before Init runs: Init takes the parent for all rows from the first
    // entry, and at(0) throws on an empty vector.
    panel.m_archiveItemViews.emplace_back(
        *Engine::Prefab::For<CollectionItemView>().Instantiate(&list.content).Get<CollectionItemView>());
    return panel;
}

PanelCollectionInfo& PanelCollectionInfo::Build(Node& root) {
    auto& panel = root.Add<PanelCollectionInfo>();
    const auto popup = Kit::Popup(panel, {.title = "Collection", .hue = Kit::Hue::Purple});
    Kit::Paragraph(popup.card, "Rules",
                   "Find golden items in levels and fill the bar to win a reward at every milestone!", Kit::Type::kBody,
                   760);
    panel.m_summary = CollectionSummary::Build(popup.card);
    Node& grand = Kit::Row(popup.card, "FinalReward", {.gap = Kit::Space::kTight});
    Kit::Text(grand, "Caption", "Final prize:", Kit::Type::Plain(48), 320);
    // The coin is fixed here and only the amount comes from the config, so this line presumes that
    // the last milestone pays coins.
    Kit::Icon(grand, "Coin", "icons/coin", 90);
    panel.m_txtFinalCoinRw = Kit::Text(grand, "Value", "", Kit::Type::kHeading, 300);
    panel.m_btnPlay = Kit::Button(popup.actions, "PlayButton", "Play", {.size = {520, 156}});
    return panel;
}

}  // namespace Game
