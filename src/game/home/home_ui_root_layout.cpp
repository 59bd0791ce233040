/*
 * Builds the node tree of the home screen and wires its pieces into the HomeUIRoot component. The
 * root gets a backdrop, a menu layer with the pager, top bar and tab bar, then a panel layer and a
 * fly-in layer. The pager step fills tabContents with pages but no toggles, and the tab bar step
 * walks that same list to give each entry its toggle, so the pager has to be built first. An
 * entry's index in the list ties together the page, the tab's look and the starting page.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_element.h"
#include "framework/ui/scroll/horizontal_snap_scroll_view.h"
#include "framework/ui/toggles/custom_toggle_group.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/home/fx/tween_fx_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/page_main.h"
#include "game/home/panel_home.h"
#include "game/home/race/race_bottom_ui.h"
#include "game/home/shop/page_shop.h"
#include "game/home/top/currency_view.h"
#include "game/home/top/live_view.h"
#include "game/home/top/player_avatar.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// Two places derive from this: the top bar sits 84 - 60 = 24 units down, and the shop's shelves
// begin at 84 + 120 = 204.
constexpr float kTopRow = 84;
constexpr float kTabBarHeight = 196;
constexpr float kTabWidth = 250;

struct TabLook {
    const char* name;
    Kit::Art icon;
    const char* caption;
};

// A tab of the bar: a bare icon while off, raised on a lit plate with its caption while on.
Quendel::JustToggle& BarTab(Node& row, const TabLook& look, bool locked) {
    Node& node = Kit::Box(row, look.name, {kTabWidth, kTabBarHeight});
    auto& toggle = Kit::MakeTappable<Quendel::JustToggle>(node);

    Node& off = Kit::Layer(node, "Off");
    Kit::Pin(Kit::Icon(off, "Icon", look.icon, 124), At::kCenter, {0, 6});
    // The lock belongs to the off face only, so it disappears with that face when the tab is on.
    if (locked) Kit::Pin(Kit::Icon(off, "Lock", "icons/lock", 64), At::kCenter, {52, -40});

    Node& on = Kit::Layer(node, "On");
    // The plate is 16 narrower and 44 taller than the tab, 234 by 240 against 250 by 196, so
    // docked at the bottom it rises above the bar.
    Kit::Dock(Kit::Plate(on, "Plate", "ui/tab_selected", {kTabWidth - 16, kTabBarHeight + 44}), At::kBottom);
    Kit::Pin(Kit::Icon(on, "Icon", look.icon, 136), At::kCenter, {0, 44});
    Kit::Pin(Kit::Text(on, "Caption", look.caption, Kit::Type::Outlined(44), kTabWidth - 40), At::kBottom, {0, 40});

    toggle.contentsInactive = {off};
    toggle.contentsActive = {on};
    // The group is taken from the row, so the row must carry its CustomToggleGroup before the
    // first tab is built.
    toggle.SetGroup(row.Get<Quendel::CustomToggleGroup>());
    toggle.Refresh();
    return toggle;
}

// A page of the pager; what it shows goes under its Main child.
template <class Page>
Page& PageSlot(Node& pages, std::string name, SnapScrollPage::Tab kind) {
    Node& node = Kit::Box(pages, std::move(name), {1080, 0});
    Node& main = Kit::Layer(node, "Main");
    auto& page = node.Get<Page>() != nullptr ? *node.Get<Page>() : node.Add<Page>();
    page.page = kind;
    page.m_Main = main;
    return page;
}

// The board of rankings has no behaviour yet; it says so on a tidy card, over the standings of the race.
void BuildLeaderboardPage(Node& main) {
    Node& safe = Kit::SafeArea(main);
    Node& column = Kit::Pin(Kit::Column(safe, "Placeholder", {.gap = Kit::Space::kGap}), At::kCenter, {0, 20});
    Kit::TitlePlate(column, "Title", "Leaderboard", Kit::Hue::Purple, {700, 150});
    Node& card = Kit::Card(column, "Card", 820);
    Kit::Showcase(card, "icons/trophy", 150);
    Kit::Paragraph(card, "Note", "Coming soon", Kit::Type::kLead, 700);
    RaceBottomUI::Create(column, false);
}

// The layers are added from back to front: the sky, the clouds over it, then the ground.
void BuildBackdrop(Node& root) {
    Node& backdrop = Kit::Layer(root, "Backdrop");
    Kit::Fill(Kit::Plate(backdrop, "Sky", "home/sky"));
    Kit::Pin(Kit::Plate(backdrop, "Cloud1", "home/cloud_1"), At::kTop, {-300, -470}).GetNode().SetLocalScale(0.7f);
    Kit::Pin(Kit::Plate(backdrop, "Cloud2", "home/cloud_2"), At::kTop, {330, -380}).GetNode().SetLocalScale(0.55f);
    Kit::Pin(Kit::Plate(backdrop, "Cloud3", "home/cloud_3"), At::kTop, {120, -620}).GetNode().SetLocalScale(0.5f);
    // The hills stand on a meadow that runs to the bottom of any window.
    Node& ground = Kit::Fill(Kit::Box(backdrop, "Ground"), {.top = 1050});
    // The negative insets carry the meadow 400 units past both sides. It starts 420 below the
    // ground's top, while the hills run from -120 to 530, so the two overlap by 110 and no sky
    // shows between them.
    Kit::Fill(Kit::Backdrop(ground, "Meadow", Engine::Color::Hex(0x5CC24E)), {.left = -400, .right = -400, .top = 420});
    Kit::Dock(Kit::Plate(ground, "Hills", "home/hills", {2000, 650}), At::kTop, {0, -120});
}

}  // namespace

HomeUIRoot& HomeUIRoot::Build(Node& root) {
    Kit::MakeScreenCanvas(root);
    auto& home = root.Add<HomeUIRoot>();
    BuildBackdrop(root);

    Node& menu = Kit::Layer(root, "MainMenu");
    // The group sits on the menu layer, so it governs the pager and both bars, while the panels
    // and the fly-ins hang from the root outside it.
    home.m_mainMenuGroup = menu.Add<Engine::CanvasGroup>();
    // The pager gets the full menu layer and the bars get the safe area, so pages can reach the
    // screen's edges. The main and leaderboard pages make a safe area of their own inside.
    home.BuildPager(menu);
    Node& safeArea = Kit::SafeArea(menu);
    home.BuildTopBar(safeArea);
    home.BuildTabBar(safeArea);

    // PanelHome is also a member function here, but name lookup before :: skips functions and
    // finds the class.
    home.m_panelHome = PanelHome::Build(Kit::Layer(root, "PanelHome"));
    home.tweenFXManager = TweenFXManager::Build(Kit::Layer(root, "TweenFXManager"));
    return home;
}

void HomeUIRoot::BuildTopBar(Node& safeArea) {
    Node& bar = Kit::Dock(Kit::Row(safeArea, "TopBar", {.gap = 20}), At::kTop, {0, kTopRow - 60});

    playerAvatar = PlayerAvatar::Build(bar);

    const auto lives = Kit::CounterPill(bar, "LiveView", "icons/life", 300);
    // The button has to exist before the counter's m_btnSelect is fetched from the same node
    // below; the coin pill follows the same order.
    Kit::MakeTappable<Engine::Button>(lives.node);
    auto& liveCounter = lives.node.Add<LiveView>();
    liveCounter.m_currency = IDs::Currency::c_Live;
    liveCounter.m_btnSelect = lives.node.Get<Engine::Button>();
    liveCounter.m_txtValue = lives.label;
    liveCounter.m_imgIcon = lives.icon;
    liveCounter.m_icon = Engine::Sprite::Find("icons/life");
    liveCounter.m_iconInfinity = Engine::Sprite::Find("icons/life_infinite");
    // The lives' number sits on the heart; the time to the next one fills the pill.
    lives.label.GetNode().SetOffsets({0, 0}, {0, 0});
    Kit::Pin(lives.label, At::kLeft, {52, 2}).SetFontSize(40);
    lives.label.GetNode().SetSize({90, 80});
    // The left inset of 104 keeps the time clear of the heart and of the number on it.
    Engine::Label& time = Kit::Fill(Kit::Text(lives.node, "Time", "Full", Kit::Type::Outlined(40)),
                                    {.left = 104, .right = Kit::Space::kGap, .bottom = 2});
    liveCounter.m_txtTime = time;
    liveView = liveCounter;

    const auto coins = Kit::CounterPill(bar, "CoinView", "icons/coin", 330, true);
    Kit::MakeTappable<Engine::Button>(coins.node);
    auto& coinCounter = coins.node.Add<CurrencyView>();
    coinCounter.m_currency = IDs::Currency::c_Coin;
    coinCounter.m_btnSelect = coins.node.Get<Engine::Button>();
    coinCounter.m_txtValue = coins.label;
    coinCounter.m_imgIcon = coins.icon;
    // Found by name, so the pill's child has to stay called Plus.
    coinCounter.iconAdd = coins.node.FindChild("Plus");
    coinView = coinCounter;

    btnSetting = Kit::IconButton(bar, "SettingsButton", "icons/settings", {.hue = Kit::Hue::Blue, .size = 112});
}

void HomeUIRoot::BuildPager(Node& menu) {
    Node& viewport = Kit::Layer(menu, "Pager");
    auto& pager = Quendel::HorizontalSnapScrollView::Build(viewport);
    mainMenuScrollView = pager;
    mainMenuScrollRect = pager.m_ScrollView;
    // Index 1 is the main page: the shop is 0 and the leaderboard 2. BuildTabBar turns on the tab
    // of the same index, so reordering the pages means changing both.
    pager.m_StartIndex = 1;

    Node& pages = pager.Content();
    // The shop builds itself as a layer; here it is a page of the row like the others.
    auto& shop = PageShop::Build(pages);
    shop.GetNode().GetOrAdd<Engine::LayoutElement>().ignoreLayout = false;
    shop.GetNode().SetAnchor(At::kTopLeft);
    // Its shelves scroll between the top bar and the tab bar.
    if (Node* shelves = shop.m_Main->FindChild("Shelves")) {
        Kit::Fill(*shelves, {.top = kTopRow + 120, .bottom = kTabBarHeight + 20});
    }
    // The qualified name is needed: as a template argument, plain PageMain would find this class's
    // member function instead of the type.
    auto& main = PageSlot<Game::PageMain>(pages, "PageMain", SnapScrollPage::Tab::Main);
    // This fetches the PageMain component from the node and fills its m_Main, both of which
    // PageSlot has just set up.
    PageMain::Build(main.GetNode());
    auto& leaderboard = PageSlot<PlainPage>(pages, "PageLeaderboard", SnapScrollPage::Tab::Leaderboard);
    BuildLeaderboardPage(*leaderboard.m_Main);
    // The order has to match kTabs in BuildTabBar. The toggles are still empty here, and the last
    // entry has no page, which is what puts a lock on its tab.
    tabContents = {{{}, shop}, {{}, main}, {{}, leaderboard}, {{}, {}}};
}

void HomeUIRoot::BuildTabBar(Node& safeArea) {
    // Wide enough for the widest window; the tabs stay in the middle.
    Node& bar = Kit::Dock(Kit::Column(safeArea, "TabBar", {.gap = 0, .size = {1800, 0}}), At::kBottom);
    // The slot starts hidden and comes before the strip in the column.
    Node& banner = Kit::Hidden(Kit::Box(bar, "BannerSlot", {Kit::Space::kPageWidth, Kit::Space::kBannerHeight}));
    Kit::Fill(Kit::Plate(banner, "Well", "ui/well_dark"));
    _bannerSlots = {banner};

    Node& strip = Kit::Box(bar, "Strip", {1800, kTabBarHeight});
    Engine::Image& plate = Kit::Fill(Kit::Plate(strip, "Plate", "ui/bottom_bar"));
    plate.GetNode().SetOffsets({0, -Kit::Space::kBarOverhang}, {0, 0});
    // The four tabs cover 1000 of the strip's 1800 units. Catching taps on the plate keeps those
    // beside the tabs from reaching the page behind.
    plate.SetRaycastTarget(true);
    Node& row = Kit::Pin(Kit::Row(strip, "Tabs", {.gap = 0}), At::kCenter);
    row.Add<Quendel::CustomToggleGroup>();

    // The loop below indexes this table by tabContents, so it needs at least as many rows as that
    // list has entries.
    static const TabLook kTabs[] = {
        {"TabShop", "icons/cart", "Shop"},
        {"TabMain", "icons/home", "Home"},
        {"TabLeaderboard", "icons/trophy", "Leaders"},
        {"TabTeams", "icons/crown", "Teams"},
    };
    for (size_t i = 0; i < tabContents.size(); ++i) {
        tabContents[i].toggle = BarTab(row, kTabs[i], !tabContents[i].content);
    }
    // This waits until the loop is done, so every tab is already in the group when the main one
    // turns on.
    tabContents[1].toggle->SetIsOn(true);
}

}  // namespace Game
