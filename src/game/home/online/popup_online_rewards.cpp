/*
 * Draws the day's gifts from the reward model's state and claims them, the first for free and the
 * others after an ad. The popup keeps no progress of its own: Refresh redraws it from State() and
 * today's reward group, both when the popup is enabled and on an OnlineRewardChangedEvent. Between
 * redraws the CountDown loop rewrites only the clock texts. CollectReward claims through the model
 * and hands the result to the rewards popup. A two-step tutorial runs after showing until it has
 * been finished once.
 */
#include "game/home/online/popup_online_rewards.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "game/config/assets_collection.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/offers/granted_rewards.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/ads_manager.h"
#include "game/tracking/tracker.h"

namespace Game {

using LiveOps = Feature_EVENTS_TRACK;

namespace {

constexpr char kLiveOpsName[] = "OnlineRewards";
constexpr char kPlacement[] = "online_bonus";

// Returns the model's own data by reference, so a later read sees what a claim or a new day has
// changed.
RewardData::OnlineReward& State() {
    return DataManager::Local().RewardModel().Data().onlineRw;
}

// Drops the owner's earlier listener first. Refresh binds the same buttons again and again, and
// without this one tap would collect several times.
void Rebind(Engine::Button& button, const Engine::Object* owner, std::function<void()> action) {
    button.onClick.RemoveAll(owner);
    button.onClick.Add(owner, std::move(action));
}

}  // namespace

void PopupOnlineRewards::OnEnable() {
    Quendel::EventDispatcher::AddListener(this, &PopupOnlineRewards::OnOnlineRewardChanged);
    Refresh();
}

void PopupOnlineRewards::OnDisable() {
    AnimatedPanelController::OnDisable();
    Quendel::EventDispatcher::RemoveListener(this, &PopupOnlineRewards::OnOnlineRewardChanged);
    // The loop has no exit of its own, so it has to be cancelled here.
    _countdown.Cancel();
}

void PopupOnlineRewards::OnOnlineRewardChanged(const OnlineRewardChangedEvent& /*event*/) {
    Refresh();
}

void PopupOnlineRewards::Refresh() {
    RewardModel& model = DataManager::Local().RewardModel();
    const RewardData::OnlineReward& state = State();
    // Entry 0 of the group is the free gift; the entries from 1 on are the ad gifts, in the order
    // in which they open.
    const auto rewards = model.GetOnlineReward(model.TodaysOnlineRewardGroup());
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardConfig& reward = rewards[i];
        const int index = int(i);
        if (i == 0) {
            m_rewardView.txtReward->SetText(Engine::Format("x{0}", reward.value));
            Rebind(*m_rewardView.btnCollect, this, [this] { CollectReward(0); });
            m_rewardView.btnCollect->GetNode().SetActive(state.CountdownFree() < 1);
            m_rewardView._inactiveGroup->SetActive(state.CountdownFree() > 0);
            m_txtRefreshCountdown->SetText(Quendel::TimeHelper::FormatDHMs(state.Countdown(), 2));
            continue;
        }
        // Entry i is drawn by view i - 1, so i equal to the number of views is still in range.
        // Entries beyond the row are skipped.
        if (i > m_adRewardViews.size()) continue;
        const AdRewardView& view = m_adRewardViews[i - 1];
        if (reward.type == IDs::RwType::r_Booster) {
            view.imgReward->SetSprite(AssetsCollectionExtension::GetRewardIcon(reward));
        }
        view.txtReward->SetText(Engine::Format("x{0}", reward.value));
        // `lastRwIdx` is the last ad gift claimed. At 2, gifts 1 and 2 are marked claimed, gift 3
        // is available and gifts 4 and 5 are locked. Gift 3 also counts as waiting, and its
        // available plate is shown along with the waiting one.
        view.claimed->SetActive(state.lastRwIdx >= index);
        view.waiting->SetActive(state.lastRwIdx < index);
        view.available->SetActive(index == state.lastRwIdx + 1);
        view.btnLock->GetNode().SetActive(index > state.lastRwIdx + 1);
        // While the ad cooldown runs, the next gift shows neither the collect button nor the lock.
        view.btnCollect->GetNode().SetActive(index == state.lastRwIdx + 1 && state.CountdownAd() < 1);
        Rebind(*view.btnCollect, this, [this, index] { CollectReward(index); });
    }
    // The loop of the previous Refresh ends before a new one starts; otherwise every change event
    // would leave one more loop writing to the same labels.
    _countdown.Renew();
    StartFlow(CountDown(), _countdown.Token());
}

Engine::Task<> PopupOnlineRewards::CountDown() {
    while (true) {
        const RewardData::OnlineReward& state = State();
        if (state.Countdown() > 0) {
            m_txtRefreshCountdown->SetText("Refresh in: " + Quendel::TimeHelper::FormatDHMs(state.Countdown(), 2));
        }
        if (state.CountdownFree() > 0) {
            m_rewardView.txtCountdown->SetText(Quendel::TimeHelper::FormatHhMmSs(state.CountdownFree(), 2));
        }
        co_await Engine::Delay(1);
    }
}

void PopupOnlineRewards::CollectReward(int index) {
    if (index == 0) {
        Back();
        const auto rewards = DataManager::Local().RewardModel().ClaimOnlineReward(0);
        GrantedRewards::ShowPopup(rewards);
        return;
    }
    // The ad may end after this popup has gone, or after the day's slots have started over: what was on show when
    // it began is granted all the same.
    RewardModel& model = DataManager::Local().RewardModel();
    const auto slots = model.GetOnlineReward(model.TodaysOnlineRewardGroup());
    // Today's group may be shorter than the row; then no ad is started for a gift that does not
    // exist.
    if (index >= std::ssize(slots)) return;
    // Copied, because `slots` is gone by the time the ad answers.
    const RewardConfig shown = slots[size_t(index)];
    // Tells the callback whether the day has started over. With 600 left now and 570 at the end of
    // the ad, the cycle is the same and `lastRwIdx` can reveal a repeated answer. With 80000 left
    // at the end, a new cycle has begun, so its `lastRwIdx` says nothing about this gift and the
    // claim goes ahead.
    const int cycleLeft = State().Countdown();
    const Engine::Ref<PopupOnlineRewards> self(this);
    AdsManager::Instance().ShowRewardVideo(
        [self, index, shown, cycleLeft] {
            // Closes the popup only if it is still on show; the claim below does not depend on it.
            if (self && self->Displayed()) self->Back();
            const RewardData::OnlineReward& state = State();
            // A new cycle counts down afresh. Before the first tick there was no cycle to leave.
            const bool sameCycle = cycleLeft == 0 || state.Countdown() <= cycleLeft;
            // Already granted: the ad answered twice.
            if (sameCycle && state.lastRwIdx >= index) return;
            const auto rewards = DataManager::Local().RewardModel().ClaimOnlineReward(index, shown, sameCycle);
            GrantedRewards::ShowPopup(rewards);
        },
        kPlacement);
}

void PopupOnlineRewards::AfterShowing() {
    AnimatedPanelController::AfterShowing();
    // The tutorial enters this list only when its second step ends, so a player who leaves earlier
    // gets it again on the next visit.
    const auto& done = DataManager::Local().HasDoneTutorials();
    if (std::ranges::find(done, LiveOpsType::OnlineRewards) == done.end()) {
        TutorialManager::Instance().StartCanvasTutorial(FirstVisitTutorial(), true);
    }
    Tracker::LogEventLiveOps({.action_name = LiveOps::ACTION_NAME::_impression,
                              .event_liveops_name = kLiveOpsName,
                              .is_qualified = 1,
                              .view_from = "_home"});
}

void PopupOnlineRewards::BtnBack_Pressed() {
    AnimatedPanelController::BtnBack_Pressed();
    Tracker::LogEventLiveOps(
        {.action_name = LiveOps::ACTION_NAME::_close, .event_liveops_name = kLiveOpsName, .is_qualified = 0});
}

void PopupOnlineRewards::TrackTutorialStart() {
    Tracker::LogEventScreenTracking({.screen_name = "OBonus Tut"});
}

void PopupOnlineRewards::OnTutorialFinish() {
    DataManager::Local().SetUpHasCompletedTutorial(LiveOpsType::OnlineRewards);
}

TutorialSequence PopupOnlineRewards::FirstVisitTutorial() {
    TutorialStepConfig free{.hasTextDisplay = true, .text = "A free gift every hour you play!"};
    free.highlightedObjects.push_back(m_rewardView.imgReward->GetNode().Parent());
    free.textBoxCustomPosition = m_rewardView.imgReward->GetNode();
    free.textBoxCustomPositionOffset = {0, -300, 0};
    free.onTutorialStepStartCallback = Engine::WhileAlive(this, [this] { TrackTutorialStart(); });

    TutorialStepConfig ads{.hasTextDisplay = true, .text = "Watch a video to open the next gift. New gifts every day!"};
    // Without a trail the step still shows its text, but highlights nothing.
    if (_adTrail) {
        ads.highlightedObjects.push_back(_adTrail);
        ads.textBoxCustomPosition = _adTrail;
        ads.textBoxCustomPositionOffset = {0, -330, 0};
    }
    ads.onTutorialStepEndCallback = Engine::WhileAlive(this, [this] { OnTutorialFinish(); });
    return {free, ads};
}

}  // namespace Game
