#include "engine/ui/canvas.h"
#include "game/board/counters/star_controller.h"
#include "game/board/counters/star_display.h"
#include "game/home/offers/popup_special_offer.h"
#include "game/hud/boosters/booster_button.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/hud/boosters/booster_unlock_animation.h"
#include "game/hud/effects/effect_panels.h"
#include "game/hud/main_screen.h"
#include "game/hud/purchase/add_box_panel.h"
#include "game/hud/purchase/booster_panel.h"
#include "game/hud/shop/shop_panel.h"
#include "game/hud/widgets/combo_display.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// Distances from the top of the safe area.
constexpr float kFirstRow = 88;
constexpr float kSecondRow = 196;
// Its corners just leave the narrowest screen.
constexpr float kBarWidth = 1150;
// How far the bar's plate reaches past each end of the bar, so that it also runs off the widest screen (4:5).
constexpr float kBarPlateReach = 230;

}  // namespace

MainScreen& MainScreen::Build(Node& root) {
    Kit::MakeScreenCanvas(root);
    auto& screen = root.Add<MainScreen>();
    Node& safeArea = Kit::SafeArea(root);
    screen.BuildTopBar(safeArea);
    screen.BuildBottomBar(safeArea);
    screen._boosterUnlockAnimation = Kit::Hidden(BoosterUnlockAnimation::Build(Kit::Layer(root, "BoosterFlyIn")));
    screen._coinViewText = screen.BuildCoinView();
    Kit::Dimmer(screen);
    screen.SetUpPanels();
    return screen;
}

void MainScreen::BuildTopBar(Node& safeArea) {
    const auto level = Kit::TitlePlate(safeArea, "LevelPlate", "", Kit::Hue::Purple, {360, 150});
    Kit::Pin(level, At::kTop, {0, -kFirstRow}).node.SetLocalScale(0.86f);
    _levelText = level.label;

    _pauseButton = Kit::Pin(Kit::IconButton(safeArea, "PauseButton", "icons/pause", {.size = 112}), At::kTopRight,
                            {-88, -kFirstRow});

    const auto coins = Kit::CounterPill(safeArea, "Coins", "icons/coin", 260);
    Kit::Pin(coins, At::kTopRight, {-130, -kSecondRow}).node.SetLocalScale(0.75f);
    _coinAmountText = coins.label;
    _coinCounter = coins.node;

    _comboDisplay = Game::ComboDisplay::Build(Kit::Pin(Kit::Box(safeArea, "Combo"), At::kTop, {0, -kSecondRow}));
}

void MainScreen::BuildBottomBar(Node& safeArea) {
    Node& bar = Kit::Dock(Kit::Column(safeArea, "BottomBar", {.gap = 0, .size = {kBarWidth, 0}}), At::kBottom);
    Engine::Image& plate = Kit::Plate(bar, "Plate", "ui/booster_bar");
    Kit::Fill(plate).GetNode().SetOffsets({-kBarPlateReach, -Kit::Space::kBarOverhang}, {kBarPlateReach, 0});
    plate.SetRaycastTarget(true);

    Node& row = Kit::Row(bar, "Boosters", {.gap = 56, .size = {0, 224}});
    _boosterRow = row;
    for (const IDs::Booster type : BoosterFacts::kInUnlockOrder) {
        _boosterButtons.push_back(BoosterButton::Create(row, type));
    }

    Node& slot = Kit::Hidden(Kit::Box(bar, "BannerSlot", {Kit::Space::kPageWidth, Kit::Space::kBannerHeight}));
    Kit::Fill(Kit::Plate(slot, "Well", "ui/well_dark"));
    // On the slot's corner, mostly above the banner, which paints over the slot; just inside the narrowest screen.
    _bannerSlotRemoveButton =
        Kit::Pin(Kit::PictureButton(slot, "RemoveAdsButton", "icons/no_ads", {96, 96}), At::kTopRight, {-14, 8});
    _bannerSlots = {slot};
}

Engine::Label& MainScreen::BuildCoinView() {
    Node& layer = Kit::SafeArea(GetNode(), "AboveDimmer");
    auto& canvas = layer.Add<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(10);
    // Right over the board's star counter, which the director hides meanwhile with the top bar's own coin counter, so
    // that one coin counter shows and nothing peeks out from under it.
    Node& spot = layer.AddChild("CoinView");
    spot.SetAnchor({0, 1});
    spot.SetAnchoredPosition(StarController::kCounterPosition);
    const auto coins = Kit::CounterPill(spot, "Pill", "icons/coin", StarDisplay::kWidth);
    coins.node.SetAnchoredPosition({(StarDisplay::kWidth - coins.icon->GetNode().SizeDelta().x) / 2, 0});
    Kit::Hidden(coins.node);
    return coins.label;
}

void MainScreen::SetUpPanels() {
    _trayBoosterPanel = BoosterPanel::Variant(IDs::Booster::b_Tray);
    _magnetBoosterPanel = BoosterPanel::Variant(IDs::Booster::b_Magnet);
    _shoppingCartBoosterPanel = BoosterPanel::Variant(IDs::Booster::b_ShoppingCart);
    _magicWandBoosterPanel = BoosterPanel::Variant(IDs::Booster::b_Shuffle);
    _removeAdsPopup = PopupSpecialOffer::Variant(IDs::Offer::OFFER_NO_ADS);
    RegisterPanel(_addBoxPanel);
    RegisterPanel(_shopPanel);
    RegisterEffectPanels();
}

}  // namespace Game
