#include "game/hud/main_screen.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "game/audio/audio_controller.h"
#include "game/board/cache/cache_holes.h"
#include "game/common/pool/pool_manager.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/data/user_segment.h"
#include "game/home/offers/popup_special_offer.h"
#include "game/hud/boosters/booster_button.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/hud/boosters/booster_unlock_animation.h"
#include "game/hud/boosters/booster_unlock_panel.h"
#include "game/hud/lose/continue_panel.h"
#include "game/hud/pause/pause_panel.h"
#include "game/hud/purchase/add_box_panel.h"
#include "game/hud/purchase/booster_panel.h"
#include "game/hud/rate/rate_us_panel.h"
#include "game/hud/shop/shop_panel.h"
#include "game/hud/widgets/combo_display.h"
#include "game/hud/win/result_win_panel.h"
#include "game/hud/win/reward_panel.h"
#include "game/kit/toast_manager.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "game/monetization/banner.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/tracking/firebase_manager.h"

namespace Game {
namespace {

constexpr float kBoosterEffectDelay = 0.5f;
constexpr float kHammerEffectDelay = 1;
constexpr float kTutorialDelay = 0.5f;

bool IsRatingDue() {
    const LocalDataManager& local = DataManager::Local();
    if (local.HasRated()) return false;
    const int firstLevel = ABTestManager::Instance().BalancingConfig().Value()->startShowPopupRatingStartLevel;
    const int interval = FirebaseManager::Instance()->ShowPopUpRatingInterval();
    const int level = local.RealCurrentLevel();
    return interval >= 1 && level >= firstLevel && (level - firstLevel) % interval == 0;
}

// Raises the count of a booster to its free amount at its unlock level (never lowers it).
void TopUpForUnlock(IDs::Booster type) {
    LocalDataManager& local = DataManager::Local();
    const auto segment = UserSegment::ActiveConfig();
    const int target = segment && !BoosterFacts::HasDoneTutorial(type) ? segment->booster_default : 1;
    if (local.GetBoosters(type) < target) local.SetBooster(type, target, "_freeWhenUnlock");
}

}  // namespace

ComboDisplay& MainScreen::ComboDisplay() const {
    return *_comboDisplay;
}

void MainScreen::ToggleVisibility(bool isVisible) {
    GetNode().SetActive(isVisible);
}

void MainScreen::OnAnyChildHide(Quendel::PanelController& panel) {
    PanelRoot::OnAnyChildHide(panel);
    if (!IsBusy(true) && m_dimmerOverlay) m_dimmerOverlay->GetNode().SetActive(false);
}

void MainScreen::OnStart() {
    _pauseButton->onClick.Add(this, &MainScreen::OnPauseButtonPressed);
    _bannerSlotRemoveButton->onClick.Add(this, &MainScreen::OnRemoveADsButtonPressed);
    for (const auto& button : _boosterButtons) {
        button->Init();
        button->OnBuyBoosterPanelRequest.Add(this, &MainScreen::BoosterButtonPressed);
    }
    UpdateCurrencyText();

    GameEventDispatcher& hub = *GameDirector::EventDispatcher();
    hub.GameActionProceeded.Add(this, &MainScreen::OnGameActionProceeded);
    hub.GameResultDisplayed.Add(this, &MainScreen::OnGameResultDisplayed);
    hub.CurrencyUpdated.Add(this, &MainScreen::OnResourceUpdated);
    hub.BoosterTriggered.Add(this, &MainScreen::OnBoosterTriggered);
    hub.PowerUpTriggered.Add(this, &MainScreen::OnPowerUpTriggered);
    hub.AddBoxPopupRequested.Add(this, &MainScreen::OnAddBoxPopupRequested);
    // The header names the level that the curtain will open on.
    hub.LevelReloaded.Add(this, &MainScreen::UpdateLevelText);
    GameDirector::Instance()->ComboChanged.Add(_comboDisplay.Get(), &Game::ComboDisplay::UpdateCombo);
    Quendel::EventDispatcher::AddListener(this, &MainScreen::OnRewardsClaimedEvent);
    // Paid for before the level was up, as at start.
    if (std::vector<RewardConfig>& arrived = DataManager::Transitioned().PurchasesToShow; !arrived.empty()) {
        arrived.clear();
        ToastManager::Show("Purchase Successful!");
    }
}

void MainScreen::OnUpdate() {
    if (!MasterUIRoot::BackKeyWentDown()) return;
    // A tutorial's steps point at what lies under them.
    if (TutorialManager::Instance().ActiveTutorialHandler() != nullptr) return;
    OnBackKeyPressed();
}

Engine::Ref<Quendel::PanelController> MainScreen::OnReceivedPanelRequest(const std::string& /*panelTypeFullName*/,
                                                                         const std::any& /*value*/) {
    return nullptr;
}

void MainScreen::OnGameActionProceeded(GameActionType action) {
    // Every popup closes before the level loads, also before a lost level is played again: one that was open when the
    // level was lost, such as the box that an ad slot sells, would otherwise come back over the new start.
    if (action == GameActionType::LevelNext || action == GameActionType::LevelReplayed) PopAllPanels();
    if (action == GameActionType::LevelStarted) SetUpLevelStarted();
}

void MainScreen::SetUpLevelStarted() {
    Banner::SetSlotsActive(_bannerSlots, Banner::WantsRoom());
    UpdateLevelText();
    CheckBoosterUnlock();
    if (IsRatingDue()) PushPanelToTop(_rateUsPanel.Get(), false);
}

void MainScreen::UpdateLevelText() {
    _levelText->SetText(Engine::Format("Lv. {0}", DataManager::Local().RealCurrentLevel()));
}

void MainScreen::CheckBoosterUnlock() {
    const int level = DataManager::Local().RealCurrentLevel();
    for (const auto& button : _boosterButtons) {
        const int unlockLevel = BoosterFacts::UnlockLevel(button->Type());
        // At the unlock level itself, at every start of it, the lock stays on until the icon has flown in.
        button->SetLocked(unlockLevel >= level);
        if (unlockLevel == level) PresentBooster(button->Type());
    }
}

void MainScreen::PresentBooster(IDs::Booster type) {
    TopUpForUnlock(type);
    const auto panel = PushPanelToTop(_boosterUnlockPanel.Get(), false);
    panel->SetBoosterType(type);
    panel->OnUnlockPanelClosed.Add(this,
                                   [this](IDs::Booster shown) { StartFlow(RunUnlockBoosterAnimationAsync(shown)); });
}

Engine::Task<> MainScreen::RunUnlockBoosterAnimationAsync(IDs::Booster type) {
    GameDirector::HasAllowLevelInteraction = false;
    const auto button = *std::ranges::find_if(_boosterButtons, [type](auto each) { return each->Type() == type; });
    co_await _boosterUnlockAnimation->PlayAsync(type, button->GetNode());
    button->SetLocked(false);
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_UNLOCK_COLLECT);
    co_await Engine::Delay(kTutorialDelay);
    button->StartBoosterTutorial();
    GameDirector::HasAllowLevelInteraction = true;
}

void MainScreen::OnGameResultDisplayed(bool isWin) {
    if (isWin) {
        const auto celebration = PushPanelToTop(_resultWinPanel.Get(), false);
        celebration->OnAnimationFinish.Add(this, &MainScreen::OnResultWinAnimationFinish);
    } else {
        PushPanelToTop(_continuePanel.Get(), false);
    }
}

void MainScreen::OnResultWinAnimationFinish() {
    PushPanelToTop(_rewardPanel.Get(), false);
}

void MainScreen::OnResourceUpdated(IDs::Currency type, int /*amount*/, bool /*isAdd*/) {
    if (type == IDs::Currency::c_Coin) UpdateCurrencyText();
}

void MainScreen::OnRewardsClaimedEvent(const ClaimRewardsEvent& event) {
    // Coins that come as a reward raise no CurrencyUpdated.
    UpdateCurrencyText();
    _coinViewText->SetText(_coinAmountText->Text());

    if (Banner::TakeDownFor(event.rewards)) Banner::SetSlotsActive(_bannerSlots, false);
}

void MainScreen::UpdateCurrencyText() {
    _coinAmountText->SetText(Engine::ToText(DataManager::Local().CurrentCoins()));
}

void MainScreen::OnBoosterTriggered(IDs::Booster type) {
    if (type == IDs::Booster::b_Magnet) StartFlow(ShowEffectPanel(Constant::PANEL_VFX_MAGNET, kBoosterEffectDelay));
    if (type == IDs::Booster::b_Shuffle) StartFlow(ShowEffectPanel(Constant::PANEL_VFX_SHUFFLE, kBoosterEffectDelay));
}

void MainScreen::OnPowerUpTriggered(IDs::PowerUp type, int /*amount*/) {
    if (type == IDs::PowerUp::p_Hammer) StartFlow(ShowEffectPanel(Constant::PANEL_VFX_Hammer, kHammerEffectDelay));
    if (type == IDs::PowerUp::p_Wand) StartFlow(ShowEffectPanel(Constant::PANEL_VFX_WAND, 0));
}

Engine::Task<> MainScreen::ShowEffectPanel(std::string key, float delay) {
    if (delay > 0) co_await Engine::Delay(delay);
    Engine::Node& panel = PoolManager::Instance().Take(key);
    panel.SetParent(&GetNode(), Engine::Keep::Local);
    panel.Stretch();
}

// A box slot behind an ad offers its box for coins as well, over whatever is open; but not on a board that is done.
void MainScreen::OnAddBoxPopupRequested() {
    if (GameDirector::IsGameEnded) return;
    PushPanelToTop(_addBoxPanel.Get(), false);
}

void MainScreen::OnPauseButtonPressed() {
    if (!GameDirector::HasAllowLevelInteraction || GameDirector::IsGameEnded) return;
    if (GameDirector::CacheHoles().IsFullHoleOccupied()) return;
    PushPanelToTop(_pausePanel.Get(), false);
}

// The device's back key pauses a running level. Over a popup it does what the popup's close button does, so that it
// asks before giving up, and only when that button would take a tap; a popup without one is treated as a tap beside
// it, which the popups that wait for a choice ignore.
void MainScreen::OnBackKeyPressed() {
    Quendel::PanelController* top = TopPanel();
    if (top == nullptr) return OnPauseButtonPressed();
    if (!top->btnBack) return top->Back();
    if (top->btnBack->AcceptsInput()) top->btnBack->onClick.Raise();
}

void MainScreen::OnRemoveADsButtonPressed() {
    if (!GameDirector::HasAllowLevelInteraction || GameDirector::IsGameEnded || !Banner::WantsRoom()) return;
    PushPanelToTop(_removeAdsPopup.Get(), false);
}

void MainScreen::BoosterButtonPressed(IDs::Booster type) {
    switch (type) {
        case IDs::Booster::b_Tray: PushPanelToTop(_trayBoosterPanel.Get(), false); break;
        case IDs::Booster::b_Magnet: PushPanelToTop(_magnetBoosterPanel.Get(), false); break;
        case IDs::Booster::b_ShoppingCart: PushPanelToTop(_shoppingCartBoosterPanel.Get(), false); break;
        case IDs::Booster::b_Shuffle: PushPanelToTop(_magicWandBoosterPanel.Get(), false); break;
    }
}

}  // namespace Game
