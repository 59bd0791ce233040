#include "game/hud/lose/continue_panel.h"

#include "game/board/board_ads.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/hud/lose/iap_suggest_view.h"
#include "game/hud/lose/result_fail_panel.h"
#include "game/hud/main_screen.h"
#include "game/hud/warning/warning_panel.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

constexpr float kAutoPlayDelay = 2;

void RaiseLevelContinued() {
    GameDirector::EventDispatcher()->GameActionProceeded.Raise(GameActionType::LevelContinued);
}

}  // namespace

int ContinuePanel::BuyPriceConfig() const {
    return ABTestManager::Instance().CoinInOutConfig().Value()->revivePrice;
}

void ContinuePanel::Init() {
    BuyWithCoinPanel::Init();
    _freeButton->onClick.Add(this, &ContinuePanel::OnFreeButtonClicked);
}

void ContinuePanel::BeforeShowing() {
    BuyWithCoinPanel::BeforeShowing();
    Lock(true);

    const LocalDataManager& local = DataManager::Local();
    const bool isFree =
        ABTestManager::Instance().BalancingConfig().Value()->isFirstReviveFree && local.ReviveCount() == 0;
    _freeGroup->SetActive(isFree);
    _buyGroup->SetActive(!isFree);

    if (GameDirector::IsInAutoPlayMode() && !_hasInvoked) {
        _hasInvoked = true;
        _autoPlayContinue = CallLater(kAutoPlayDelay, [this] { ContinueOnAutoPlay(); });
    }

    _continueType = GameDirector::CurrentLevelContinueType;
    for (const auto& [type, node] : _contentGroup) {
        node->SetActive(type == _continueType);
    }

    int adLevel = 1;
    if (local.IsUserSegmented()) {
        if (const auto segment = local.CurrentUserSegmentConfig()) {
            adLevel = segment->reward_revive_lv;
            _iAPSuggestView->GetNode().SetActive(segment->show_popup_keep_up_offer);
        }
    }
    _watchAdsButton->GetNode().SetActive(local.RealCurrentLevel() >= adLevel);

    if (!std::exchange(_isListeningToView, true)) {
        _iAPSuggestView->onLevelContinued.Add(this, &ContinuePanel::OnContinueThroughIAP);
    }
}

void ContinuePanel::BeforeHiding() {
    BuyWithCoinPanel::BeforeHiding();
    // A manual choice has been made; the automatic one must not follow it.
    _autoPlayContinue.Stop();
    _hasInvoked = false;
}

void ContinuePanel::OnBuyWithCoinButtonClicked() {
    LocalDataManager& local = DataManager::Local();
    if (!ClaimForCoins()) return;
    local.DeductCurrentCoins(_buyPrice, Constant::GROUP_PLACEMENT_IN_GAME, Constant::PLACEMENT_BUY_CONTINUE);
    CloseAndContinue();
}

void ContinuePanel::OnFreeButtonClicked() {
    if (_claim.TryClaim()) CloseAndContinue();
}

void ContinuePanel::OnWatchAdButtonClicked() {
    // The level goes on once the ad is watched, whether or not this panel is still there to close.
    const Engine::Ref<ContinuePanel> self(this);
    const AdAnswer ad = _claim.ForAd([self] {
        if (!self) return RaiseLevelContinued();
        self->CloseAndContinue();
    });
    BoardAds::Show(Constant::GetContinuePlacement(_continueType), ad.earned, ad.ended);
}

void ContinuePanel::OnContinueThroughIAP() {
    // The purchase has continued the level: an ad that answers later must not do it again.
    _claim.Withdraw();
    Lock(false);
    Back();
}

void ContinuePanel::ContinueOnAutoPlay() {
    _hasInvoked = false;
    if (_claim.TryClaim()) CloseAndContinue();
}

void ContinuePanel::CloseAndContinue() {
    Lock(false);
    Back();
    RaiseLevelContinued();
}

void ContinuePanel::BtnBack_Pressed() {
    // The revive's ad has been asked for and may still pay it: giving up now, with a tap that lands in the frame before
    // the ad covers the screen, would leave the quit warning under the ad, and its Quit would take a life that the ad
    // has paid to keep. The way out opens again if the ad ends without its reward.
    if (_claim.AwaitsAd()) return;
    Lock(false);
    const auto quit = [this] {
        Quendel::PanelRoot::PushOuterPanel<MainScreen>(_resultFailPanel.Get(), Quendel::PushMode::Replacement, false);
    };
    if (!_warningPanel.Get()->HasWarningToShow()) return quit();
    const auto warning =
        Quendel::PanelRoot::PushOuterPanel<MainScreen>(_warningPanel.Get(), Quendel::PushMode::Replacement, false);
    if (!warning) return;
    const auto resume = [this] {
        Engine::Ref<ContinuePanel> self = this;
        Quendel::PanelRoot::PushOuterPanel<MainScreen>(self, Quendel::PushMode::Replacement, false);
    };
    warning->Init("Fail Level", Engine::WhileAlive(this, quit), Engine::WhileAlive(this, resume));
}

}  // namespace Game
