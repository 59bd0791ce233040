/*
 * Shows the week's daily rewards and carries out a claim. Init hands each day to a view along with
 * a callback that leads back to OnClaim, which claims through the reward model, closes the popup
 * and shows what was granted. While enabled, the popup counts down to the next day. After showing,
 * it starts the first-claim tutorial if nothing has been claimed yet, so Init must have set the
 * views' states by then.
 */
#include "game/home/daily/popup_daily_reward.h"

#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/data/session/session_model.h"
#include "framework/data/time/time_helper.h"
#include "game/data/data_manager.h"
#include "game/home/daily/daily_reward_view.h"
#include "game/home/offers/granted_rewards.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {

using LiveOps = Feature_EVENTS_TRACK;

namespace {

constexpr char kLiveOpsName[] = "DailyRewards";
constexpr float kRefreshSeconds = 60;

}  // namespace

void PopupDailyReward::Init(const std::vector<DailyRewardConfig>& dailyRewards, const std::vector<bool>& rewardsClaimed,
                            const std::optional<DailyRewardConfig>& todayReward) {
    // Days and views are paired by index up to the shorter list. Seven days with five views would
    // fill five, and spare views stay as they were.
    for (size_t k = 0; k < dailyRewards.size() && k < m_dailyRewardViews.size(); ++k) {
        const bool available = todayReward && todayReward->day == dailyRewards[k].day;
        // A claimed list shorter than the week counts its missing days as unclaimed.
        const bool claimed = k < rewardsClaimed.size() && rewardsClaimed[k];
        DailyRewardView& view = *m_dailyRewardViews[k];
        view.Init(dailyRewards[k], available, claimed,
                  Engine::WhileAlive(this, [this](const DailyRewardConfig& day) { OnClaim(day); }));
        view.GetNode().SetActive(true);
    }
}

void PopupDailyReward::OnClaim(const DailyRewardConfig& config) {
    const auto rewards = DataManager::Local().RewardModel().ClaimDailyReward(config);
    Back();
    // A claim that yields nothing still closes the popup, but shows no gift and logs no reward.
    if (!rewards) return;
    GrantedRewards::ShowGift(*rewards, Engine::Format("DBonus Reward {0}", config.day));
    Tracker::LogEventLiveOpsRewards(*rewards, kLiveOpsName, "_day", Engine::ToText(config.day), 0, 0, 0);
}

void PopupDailyReward::TrackTutorialStart() {
    Tracker::LogEventScreenTracking({.screen_name = "DBonus Tut"});
}

void PopupDailyReward::OnEnable() {
    StartRoutine(CountDown());
}

Engine::Task<> PopupDailyReward::CountDown() {
    while (true) {
        // Read afresh on each pass, so the text follows the session model instead of a count kept
        // here.
        const double left = DataManager::Local().SessionModel().secondsTillNextDay;
        m_txtRefreshIn->SetText("Refresh in: " + Quendel::TimeHelper::FormatDHMs(left, 2));
        co_await Engine::Delay(kRefreshSeconds);
    }
}

void PopupDailyReward::AfterShowing() {
    AnimatedPanelController::AfterShowing();
    // PanelHome::CheckDailyRw doesn't open the popup while this is 0, so the tutorial waits for an
    // opening by another route, such as ShowPopupDailyReward.
    if (DataManager::Local().RewardModel().Data().dailyRw.dayClaimed == 0) {
        TutorialManager::Instance().StartCanvasTutorial(FirstClaimTutorial(), true);
    }
    Tracker::LogEventLiveOps({.action_name = LiveOps::ACTION_NAME::_impression,
                              .event_liveops_name = kLiveOpsName,
                              .is_qualified = 1,
                              .view_from = "_home"});
}

void PopupDailyReward::BtnBack_Pressed() {
    AnimatedPanelController::BtnBack_Pressed();
    Tracker::LogEventLiveOps(
        {.action_name = LiveOps::ACTION_NAME::_close, .event_liveops_name = kLiveOpsName, .is_qualified = 0});
}

TutorialSequence PopupDailyReward::FirstClaimTutorial() {
    TutorialStepConfig step{.hasTextDisplay = true, .text = "A gift waits here every day. Tap today's to claim it!"};
    for (const auto& view : m_dailyRewardViews) {
        // Without a claimable day the step keeps its text but has no highlight, hand target or
        // text box anchor.
        if (view->CurrentState() != DailyRewardView::State::Claimable) continue;
        step.highlightedObjects.push_back(view->GetNode());
        step.handTapFocusObject = view->GetNode();
        step.textBoxCustomPosition = view->GetNode();
        step.textBoxCustomPositionOffset = {0, -330, 0};
    }
    step.onTutorialStepStartCallback = Engine::WhileAlive(this, [this] { TrackTutorialStart(); });
    return {step};
}

}  // namespace Game
