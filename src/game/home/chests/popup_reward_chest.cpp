/*
 * Runs the chest from closed through opening to opened. Init resets the state for each showing and
 * locks the popup; Back starts the animation, whose event starts the spreading routine, and that
 * unlocks the popup at its end. From then on Back closes it, and AfterHiding hands the visible
 * rewards to the home root. The ad's answer may arrive at any point after its tap, so it is
 * checked against the current claim.
 */
#include "game/home/chests/popup_reward_chest.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/modal_transition.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/common/components/anim_event_listener.h"
#include "framework/helpers/list_pool.h"
#include "framework/ui/layout/ui_circle_arranger.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/data/transitioned_data.h"
#include "game/home/home_ui_root.h"
#include "game/home/reward/reward_view.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/ads_manager.h"
#include "game/shell/localization/localized_text.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

namespace Pool = Quendel::ComponentExtension;

constexpr float kAfterSpread = 0.25f;
constexpr float kAutoPlayClose = 0.5f;
constexpr int kUnsegmentedAdLevel = 1;

const char* PlacementOf(ChestType type) {
    switch (type) {
        case ChestType::LevelChest: return "LevelChest";
        case ChestType::StarChest: return "StarChest";
        case ChestType::DefaultGift: break;
    }
    return "DefaultGift";
}

// The lowest level at which a chest offers its ad: the segment's reward_liveops, or 1 for a player
// without a segment or whose segment has no row.
int AdUnlockLevel() {
    LocalDataManager& data = DataManager::Local();
    if (!data.IsUserSegmented()) return kUnsegmentedAdLevel;
    const auto segment = data.CurrentUserSegmentConfig();
    return segment ? segment->reward_liveops : kUnsegmentedAdLevel;
}

}  // namespace

// The popup is reused, so whatever the last showing left behind must be reset here.
void PopupRewardChest::Init(std::vector<RewardConfig> pRewards, ChestType type, std::string placement) {
    m_rewards = std::move(pRewards);
    m_chestType = type;
    m_screenPlacement = std::move(placement);
    m_watchedAd = m_opened = m_opening = false;
    // A new claim lets this showing offer its own ad and sets it apart from an answer still due to
    // an earlier one.
    m_doubling.Renew();
    // The debug auto-play taps nothing: it opens the chest as it closes it, after a moment.
    m_autoOpenCountdown = DataManager::Transitioned().IsAutoPlayActive ? kAutoPlayClose : m_autoOpenAfter;
    // Returns the last showing's views to the pool, from which the spreading routine obtains them
    // again.
    Pool::Free(m_rewardViews);
    m_txtTapToOpen->GetNode().SetActive(true);
    // The popup is shown again for each grant, and the last showing left the label asking for the closing tap.
    SetTapHint(LocalizationCommon::Tap_to_open);
    // The button outlives a showing, so the handler is added once; adding it each time would run
    // it several times for one tap.
    if ((type == ChestType::LevelChest || type == ChestType::StarChest) && m_watchAdsButton && !m_adHandlerAdded) {
        m_adHandlerAdded = true;
        m_watchAdsButton->onClick.Add(this, &PopupRewardChest::OnWatchAdsButtonClicked);
    }
    if (!m_screenPlacement.empty()) Tracker::LogEventScreenTracking({m_screenPlacement + "-1"});
    // Neither its own back nor another push pops it until the rewards have spread.
    Lock(true);
}

void PopupRewardChest::BeforeShowing() {
    // Hidden until the rewards have spread, when the routine decides whether to offer it.
    if (m_watchAdsButton) m_watchAdsButton->GetNode().SetActive(false);
}

void PopupRewardChest::OnEnable() {
    PanelController::OnEnable();
    if (!m_animChest) return;
    m_animChest->ResetToFirstFrame();
    m_animChest->SetTrigger("idle");
}

void PopupRewardChest::OnDisable() {
    PanelController::OnDisable();
    if (m_rewardOpenFx) m_rewardOpenFx->GetNode().SetActive(false);
}

Engine::Task<> PopupRewardChest::IE_ShowFX() {
    co_await Engine::DefaultModalEnter(GetNode());
}

Engine::Task<> PopupRewardChest::IE_HideFX() {
    co_await Engine::DefaultModalExit(GetNode());
}

void PopupRewardChest::OnUpdate() {
    // A countdown of 0 or less means no opening by itself. Time runs only while the closed chest
    // is displayed, and reaching 0 calls Back once, as the next frame stops here.
    if (m_autoOpenCountdown <= 0 || m_opened || m_opening || !Displayed()) return;
    m_autoOpenCountdown -= Engine::Time::Delta();
    if (m_autoOpenCountdown <= 0) Back();
}

void PopupRewardChest::Back() {
    if (m_opened) {
        // The doubling asked for comes first: a tap that lands before the ad covers the chest waits for its answer.
        if (!m_opening && !m_doubling.AwaitsAd()) PanelController::Back();
        return;
    }
    // Further taps during the opening animation do nothing.
    if (m_opening) return;
    m_continueGroup->SetActive(false);
    // Set before the trigger, because OnAnimationEvent ignores an event that arrives while the
    // chest is not opening.
    m_opening = true;
    m_animEvents->stringParamEvent = [this](const std::string& event) { OnAnimationEvent(event); };
    m_animChest->SetTrigger("open");
}

void PopupRewardChest::OnAnimationEvent(const std::string& event) {
    // Clearing m_opening below also makes a repeated event harmless: the rewards spread once for
    // each opening.
    if (event != "open" || !m_opening) return;
    m_opened = true;
    m_opening = false;
    StartRoutine(IE_SpreadRewards());
}

Engine::Task<> PopupRewardChest::IE_SpreadRewards() {
    m_rewardOpenFx->GetNode().SetActive(true);
    m_rewardOpenFx->Play();
    if (!m_screenPlacement.empty()) Tracker::LogEventScreenTracking({m_screenPlacement + "-2"});

    // Without rewards there is nothing to arrange, so the routine goes straight on to the closing
    // hint.
    if (!m_rewards.empty()) {
        for (const RewardConfig& reward : m_rewards) {
            RewardView& view = Pool::Obtain(m_rewardViews, &m_rwViewsAlignment->GetNode());
            view.Init(reward);
            view.GetNode().SetActive(true);
            // A pooled view may still sit where it was last arranged, so each starts from the
            // centre.
            view.GetNode().SetLocalPosition(Engine::Vec3(0));
        }
        // Shared, as the arranger may call back after this routine has been stopped.
        const auto arrived = std::make_shared<bool>(false);
        m_rwViewsAlignment->ArrangeFromCenterWithTween([arrived] { *arrived = true; });
        co_await Engine::Until([arrived] { return *arrived; });
    }
    co_await Engine::Delay(kAfterSpread);

    if (m_watchAdsButton) {
        // A gift never offers the ad. With an unlock level of 5, a star chest offers it at level 5
        // but not at 4.
        m_watchAdsButton->GetNode().SetActive(m_chestType != ChestType::DefaultGift &&
                                              DataManager::Local().RealCurrentLevel() >= AdUnlockLevel());
    }
    m_continueGroup->SetActive(true);
    SetTapHint(LocalizationCommon::Tap_to_continue);
    // Ends the lock set by Init, and must come before the auto-play's Back, which would otherwise
    // meet a locked popup.
    Lock(false);

    if (DataManager::Transitioned().IsAutoPlayActive) {
        co_await Engine::Delay(kAutoPlayClose);
        Back();
    }
}

void PopupRewardChest::SetTapHint(LocalizationCommon::ID text) {
    // Through the table, as the label's first text came: in the player's language, and kept when it changes.
    m_txtTapToOpen->GetNode().GetOrAdd<LocalizationCommonText>().Set(text);
}

void PopupRewardChest::OnWatchAdsButtonClicked() {
    if (m_doubling.IsClaimed()) return;
    const std::string placement = PlacementOf(m_chestType);
    // Copied, since Init may replace m_rewards before the ad is answered.
    const std::vector<RewardConfig> rewards = m_rewards;
    const Engine::Ref<PopupRewardChest> self(this);
    // The grant does not depend on the popup still being there.
    const AdAnswer ad = m_doubling.ForAd([self, claim = m_doubling, placement, rewards] {
        // Grants first, whatever has become of the popup. The check below then keeps a late answer
        // from marking or closing a showing that has a claim of its own.
        DataManager::Local().RewardModel().ClaimRewards(placement + "_ad", rewards);
        if (!self || self->m_doubling != claim) return;
        // Must be set before Back, as AfterHiding reads it to show the doubled amounts.
        self->m_watchedAd = true;
        self->Back();
    });
    AdsManager::Instance().ShowRewardVideo(ad.earned, placement, ad.ended);
}

// Builds two lists in step: each reward flies from the icon at the same index.
void PopupRewardChest::AfterHiding() {
    std::vector<RewardConfig> shown;
    std::vector<Engine::Ref<Engine::Node>> from;
    for (const auto& view : m_rewardViews) {
        // Skips pooled views that this showing does not use.
        if (!view || !view->GetNode().IsActive()) continue;
        RewardConfig reward = view->Reward();
        // Changes the shown copy only, as the ad's answer has already made the second grant: 50
        // coins fly as 100.
        if (m_watchedAd) reward.value *= 2;
        shown.push_back(reward);
        from.emplace_back(view->ImgIcon().GetNode());
    }
    // Empty when the popup was hidden before any reward spread.
    if (shown.empty()) return;
    // Without a home root only the flight is skipped; the rewards were granted earlier.
    if (const auto root = HomeUIRoot::Instance()) root->TweenRewards(std::move(shown), std::move(from));
}

}  // namespace Game
