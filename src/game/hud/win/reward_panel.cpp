#include "game/hud/win/reward_panel.h"

#include <memory>
#include <utility>

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/typewriter.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/data/user_segment.h"
#include "game/hud/main_screen.h"
#include "game/hud/win/coin_bar.h"
#include "game/kit/keep_above.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"
#include "game/monetization/ads_manager.h"
#include "game/tracking/firebase_manager.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

// For a player outside the segments. Each applies once the next level to play is above it.
constexpr int kAdOfferLevel = 2;
constexpr int kInterstitialLevel = 3;

constexpr float kAutoPlayDelay = 2;
constexpr float kWordInterval = 0.25f;
constexpr float kBlockScaleIn = 0.25f;

constexpr char kWinPlacement[] = "_level_win";

// By now the record points at the level after the one that was won.
int NextLevel() {
    return DataManager::Local().RealCurrentLevel();
}

}  // namespace

void RewardPanel::Init() {
    _claimButton->onClick.Add(this, &RewardPanel::OnClaimButtonClick);
    _claimAdButton->onClick.Add(this, &RewardPanel::OnClaimAdButtonClick);
}

void RewardPanel::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    if (GameDirector::IsInAutoPlayMode()) _autoPlayClaim = CallLater(kAutoPlayDelay, [this] { ContinueOnAutoPlay(); });

    if (const auto* screen = GetNode().GetInParents<MainScreen>()) _room->SetFloor(&screen->BoosterRow());

    _claim.Renew();
    _baseCoinReward = ABTestManager::Instance().CoinInOutConfig().Value()->baseLevelRewardCoin;
    _rwBaseText->SetText(Engine::Format("Claim {0}", _baseCoinReward));

    const auto feature = TryGetNextFeatureSprite(FeatureMilestones(), NextLevel());
    _featureSlot->SetActive(feature.has_value());
    // It runs to its end: a hide resets the words and the blocks, and leaves the reveal alone.
    StartFlow(PlayRewardPanelSequenceAsync(feature));
}

void RewardPanel::AfterShowing() {
    Tracker::LogEventScreenTracking({Engine::Format("Reward Level {0}", NextLevel() - 1)});
}

void RewardPanel::BeforeHiding() {
    AnimatedPanelController::BeforeHiding();
    _autoPlayClaim.Stop();
    for (const auto& word : _levelCompletedTWs) {
        word->Stop();
        word->GetNode().SetActive(false);
    }
    HideBlocks();
}

Engine::Task<> RewardPanel::PlayRewardPanelSequenceAsync(std::optional<FeatureProgress> feature) {
    HideBlocks();
    co_await TypeHeading();
    if (feature) co_await RevealFeature(*feature);

    SetUpAdOffer();
    _rwCoinText->SetText(Engine::ToText(_baseCoinReward));
    _rewardGroup->SetActive(true);
    co_await Engine::Tweens::Scale(*_rewardGroup, 1, kBlockScaleIn).From(0.0f);
}

Engine::Task<> RewardPanel::TypeHeading() {
    for (const auto& word : _levelCompletedTWs) {
        const Engine::Ref<Engine::Label> text = word->GetNode().Get<Engine::Label>();
        text->SetEnabled(false);
        word->GetNode().SetActive(true);
        co_await Engine::NextFrame();
        text->SetEnabled(true);
        word->Restart();
        co_await Engine::Delay(kWordInterval);
    }
}

Engine::Task<> RewardPanel::RevealFeature(FeatureProgress feature) {
    const auto share = [&](int done) { return float(done) / float(feature.span); };
    const auto count = [&](int done) { return Engine::Format("{0}/{1}", done, feature.span); };

    _newFeatureIcon->SetSprite(feature.icon);
    _newFeatureProgressText->SetText(count(feature.done - 1));
    _newFeatureBar->SetValue(share(feature.done - 1));
    _featureGroup->SetActive(true);
    co_await Engine::Tweens::Scale(*_featureGroup, 1, kBlockScaleIn).From(0.0f).SetDelay(0.1f);
    co_await Engine::Tweens::Value(*_newFeatureBar, share(feature.done), 0.2f).SetDelay(0.15f);
    _newFeatureProgressText->SetText(count(feature.done));

    const float punch = feature.done == feature.span ? 0.5f : 0.15f;
    Engine::Tweens::PunchScale(_newFeatureIcon->GetNode(), Engine::Vec3(punch), 0.5f, 6, 0.4f);
}

void RewardPanel::SetUpAdOffer() {
    const auto segment = UserSegment::ActiveConfig();
    if (segment) {
        (segment->is_reward_coin_button_on_right_side ? _claimButton : _claimAdButton)->GetNode().SetAsLastSibling();
    }
    const bool isOffered = NextLevel() > (segment ? segment->reward_endgame_lv : kAdOfferLevel);
    if (isOffered) _multiplierBar->Init();
    _claimAdButton->GetNode().SetActive(isOffered);
    // The arrow sets off when the bar comes into view.
    _multiplierBar->GetNode().SetActive(isOffered);
}

void RewardPanel::HideBlocks() {
    _featureGroup->SetActive(false);
    _rewardGroup->SetActive(false);
}

void RewardPanel::OnClaimButtonClick() {
    // The doubled coins asked for come first: a tap that lands before the ad covers the panel waits for its answer.
    if (_claim.AwaitsAd()) return;
    _multiplierBar->StopArrow();
    const auto segment = UserSegment::ActiveConfig();
    const int threshold = segment ? segment->inter_lv : kInterstitialLevel;
    if (NextLevel() <= threshold || !FirebaseManager::Instance()->IsInterstitialEnabled()) {
        return _claim.Once(ClaimWhenDone(1))();
    }
    // The coins are the player's at the claim, so that a quit or a kill while the interstitial plays does not cost
    // them; the panel moves on once it is over.
    if (!_claim.TryClaim()) return;
    const GameActionType next = NextAction();
    Pay(_baseCoinReward, Constant::GROUP_PLACEMENT_IN_GAME, kWinPlacement);
    const auto left = std::make_shared<bool>(false);
    const auto leave = [this, left, next] {
        if (!std::exchange(*left, true)) Leave(next);
    };
    AdsManager::Instance().ShowAdUnit(Engine::WhileAlive(this, leave), "FA_WinLevel",
                                      Engine::Format("Inter Level {0}", NextLevel() - 1));
}

void RewardPanel::OnClaimAdButtonClick() {
    const float multiplier = _multiplierBar->StopAndGetMultiplier();
    const AdAnswer ad = _claim.ForAd(ClaimWhenDone(multiplier));
    AdsManager::Instance().ShowRewardVideo(ad.earned, Constant::RW_PLACEMENT_2X_COIN_LEVEL_REWARD, ad.ended);
}

std::function<void()> RewardPanel::ClaimWhenDone(float rwMul) {
    // The coins are the player's once the ad is over, whether or not this panel is still there to move on from; the
    // panel's claim lets only the first of them through.
    const Engine::Ref<RewardPanel> self(this);
    return [self, claim = _claim, rwMul, coins = CoinBar::Multiply(_baseCoinReward, rwMul)] {
        // Still showing the win it was asked from.
        if (self && self->_claim == claim) return self->ClaimRewards(rwMul);
        DataManager::Local().AddCurrentCoins(coins, Constant::GROUP_PLACEMENT_IN_GAME, kWinPlacement);
        DataManager::Transitioned().CoinsEarnedInLastPlaySession += coins;
    };
}

GameActionType RewardPanel::NextAction() const {
    const bool goesHome = FirebaseManager::Instance()->ReturnHomeAfterWinStartLevel() < NextLevel();
    return goesHome ? GameActionType::ReturnHome : GameActionType::LevelNext;
}

void RewardPanel::ClaimRewards(float rwMul) {
    PayAndLeave(CoinBar::Multiply(_baseCoinReward, rwMul), Constant::GROUP_PLACEMENT_IN_GAME, kWinPlacement,
                NextAction());
}

void RewardPanel::ContinueOnAutoPlay() {
    if (_claim.TryClaim()) PayAndLeave(_baseCoinReward, "cheat", "cheat", GameActionType::ReturnHome);
}

void RewardPanel::PayAndLeave(int coins, std::string_view groupPlacement, std::string_view placement,
                              GameActionType next) {
    Pay(coins, groupPlacement, placement);
    Leave(next);
}

void RewardPanel::Pay(int coins, std::string_view groupPlacement, std::string_view placement) {
    DataManager::Local().AddCurrentCoins(coins, groupPlacement, placement);
    DataManager::Transitioned().CoinsEarnedInLastPlaySession += coins;
}

void RewardPanel::Leave(GameActionType next) {
    GameDirector::EventDispatcher()->GameActionProceeded.Raise(next);
    AnimatedPanelController::Back();
}

}  // namespace Game
