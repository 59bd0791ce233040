/*
 * Drives the home screen's bar for the collection event: its lock and countdown, the fill toward
 * the current milestone, and the claim when that is reached. RefreshNow draws the saved state at
 * once, while SetValue animates a gain. Both can start IE_Claim, which takes the reward, shows it,
 * then refills the bar for the next milestone while new icons fly in. m_curState and m_transiting
 * keep those claims one after another, and Processing reports them as busy.
 */
#include "game/home/collection/collection_item_progress_bar.h"

#include <cmath>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "framework/ui/bars/progress_bar.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/config/remote/live_ops_operation_config.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/data/transitioned_data.h"
#include "game/home/fx/tween_fx_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/liveops/collection/quest_data.h"
#include "game/liveops/collection/quests_model.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

constexpr float kShortestFill = 0.1f;
constexpr float kWeekSeconds = 604800;
constexpr int kWeekMinutes = 10080;

CollectionData& Collection() {
    return DataManager::Local().QuestData().collection;
}

QuestsModel& Quests() {
    return DataManager::Local().QuestsModel();
}

// Null without a home root or without its manager; callers then skip the flights and go straight
// to the result.
TweenFXManager* FlyIns() {
    const auto root = HomeUIRoot::Instance();
    return root ? root->tweenFXManager.Get() : nullptr;
}

}  // namespace

// A duration reward of 1800 is written as a time. With onlyLivesAsTime set, that holds for
// infinite lives alone, and any other duration reads x1800, as a plain count would.
std::string CollectionRewardText(const RewardConfig& reward, bool onlyLivesAsTime) {
    const bool timed =
        reward.type == IDs::RwType::r_InfDuration && (!onlyLivesAsTime || reward.id == int(IDs::InfDuration::inf_Live));
    return timed ? Quendel::TimeHelper::FormatDHMs(reward.value, 2) : Engine::Format("x{0}", reward.value);
}

// The flag is needed beside the state: while the next reward is still flying in, the refilled bar
// may already have set the state to Finished.
bool CollectionItemProgressBar::Processing() const {
    return (m_curState != State::None && m_curState != State::Finished) || m_transiting;
}

void CollectionItemProgressBar::OnEnable() {
    CheckUnlock();
}

void CollectionItemProgressBar::OnStart() {
    m_btnSelect->onClick.Add(this, &CollectionItemProgressBar::BtnSelect_Pressed);
    CheckUnlock();
    RefreshNow();
}

void CollectionItemProgressBar::CheckUnlock() {
    // With no remote value the default config decides whether the bar shows.
    const auto operations = ABTestManager::Instance().LiveOpsOperation().Value();
    const CollectionOperationConfig config = operations ? operations->collection : CollectionOperationConfig();
    // The week's last milestone has been claimed: nothing is left to show until the next week.
    if (!config.enabled || Collection().end) {
        GetNode().SetActive(false);
        return;
    }
    const bool active = config.IsOperationActive(DataManager::Local().RealCurrentLevel());
    m_main->SetActive(active);
    // The lock is the parent of its text, so the parent is toggled, opposite to the main part.
    m_txtLock->GetNode().Parent()->SetActive(!active);
    m_btnSelect->SetInteractable(active);
    if (active) {
        // This runs from both OnEnable and OnStart, so the check prevents a second countdown
        // beside the first.
        if (!_countdown.IsRunning()) _countdown = StartRoutine(IE_Countdown());
        return;
    }
    m_txtLock->SetText(Engine::Format("Unlock at level {0}", config.unlockLevel));
}

Engine::Task<> CollectionItemProgressBar::IE_Countdown() {
    while (true) {
        // The end time is read again every second, so a changed one is picked up. Once it has
        // passed, the last text stays.
        const int left = Collection().endTime - Quendel::TimeHelper::GetNowTimestamp(true);
        if (left > 0) m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(left, 2));
        co_await Engine::Delay(1);
    }
}

void CollectionItemProgressBar::RefreshNow() {
    m_curState = State::None;
    m_collectionMilestone = Quests().GetCurCollectionMilestone();
    const TransitionedData& transitioned = DataManager::Transitioned();
    const CollectionProgress progress =
        transitioned.HasWonLastLevel ? Quests().GetFakeCollectionProgress(transitioned.GoldenItemsEarnedInCurrentLevel)
                                     : Quests().GetCollectionProgress();
    m_curValue = progress.collected;
    // Items beyond the milestone count toward the next one once it is claimed; the bar shows it full until then.
    const int shown = std::min(progress.collected, progress.needed);
    SetBar(progress.needed > 0 ? float(shown) / float(progress.needed) : 0.0f, shown, progress.needed);
    m_futureRwGroup->SetActive(true);
    if (m_collectionMilestone) ShowReward(*m_collectionMilestone, false);
    m_imgArchivedItem->SetSprite(AssetsCollection::Instance().GetCollectionItemIcon(Collection().itemIdx));
    // After a win no claim starts here; it is left to SetValue, once the earned items have been
    // added to the bar.
    if (!transitioned.HasWonLastLevel) ClaimCollectionRewardAsync();
}

void CollectionItemProgressBar::SetBar(float fill, int value, int max) {
    m_progressBar->SetFillAmount(fill);
    if (m_progressBar->txtValue) m_progressBar->txtValue->SetText(Engine::Format("{0}/{1}", value, max));
}

void CollectionItemProgressBar::ShowReward(const RewardConfig& reward, bool onlyLivesAsTime) {
    m_imgFutureRw->SetSprite(AssetsCollection::Instance().GetRewardIcon(reward));
    m_txtFutureRw->SetText(CollectionRewardText(reward, onlyLivesAsTime));
}

// Animates upward moves and sets the rest at once. Without a milestone the maximum is 0, which
// gives an empty bar and no claim.
void CollectionItemProgressBar::SetValue(int pValue) {
    const int max = m_collectionMilestone ? m_collectionMilestone->requiredNumber : 0;
    pValue = std::min(pValue, max);
    m_curValue = pValue;
    const float target = max > 0 ? float(pValue) / float(max) : 0.0f;
    const float current = m_progressBar->FillAmount();
    const Engine::TweenId id(this, "fill");

    if (target > current) {
        m_curState = State::FillingBar;
        Engine::Tweens::Kill(id);
        // The time equals the share to fill: from 0.3 to 0.8 takes 0.5 seconds, and a step of 0.05
        // still takes 0.1. The count follows the fill, so at 0.52 of 10 the text reads 5.
        Engine::Tweens::Float(*this, current, target, std::max(target - current, kShortestFill),
                              [this, max](float fill) { SetBar(fill, int(std::nearbyint(fill * float(max))), max); })
            .SetEase(Engine::Ease::OutSine)
            .SetId(id)
            .OnComplete([this, pValue, max] {
                // Writes the exact count, since the one drawn during the tween is rounded from the
                // fill.
                SetBar(m_progressBar->FillAmount(), pValue, max);
                if (pValue < max) {
                    m_curState = State::Finished;
                } else {
                    ClaimCollectionRewardAsync();
                }
            });
        return;
    }
    // An unchanged bar needs nothing, but one that stays at zero is redrawn because its maximum
    // may be new, as from 0/10 to 0/15.
    if (target == current && target > 0) return;
    SetBar(target, pValue, max);
    if (max > 0 && pValue >= max) ClaimCollectionRewardAsync();
}

void CollectionItemProgressBar::ClaimCollectionRewardAsync() {
    StartFlow(IE_Claim());
}

Engine::Task<> CollectionItemProgressBar::IE_Claim() {
    // Lets an earlier claim finish, its fly-ins included, before the next reward is taken.
    co_await Engine::When([this] { return m_curState != State::CollectingReward && !m_transiting; });

    const auto claimed = Quests().ClaimCollectionReward();
    // Ends here when nothing is due, so callers may start a claim without checking first. It also
    // makes rewards[0] valid below.
    if (!claimed || claimed->empty()) co_return;
    const std::vector<RewardConfig>& rewards = *claimed;

    m_curState = State::CollectingReward;
    // Read again after the claim, because the rest of the flow presents the milestone that comes
    // next.
    m_collectionMilestone = Quests().GetCurCollectionMilestone();
    if (!m_collectionMilestone) {
        Engine::Log::Error(
            "GetCurCollectionMilestone() returned null. Cannot proceed with reward collection. Setting state to "
            "Finished.");
        m_curState = State::Finished;
        // Marks the week as over, so that CheckUnlock keeps the bar hidden from now on.
        Collection().end = true;
        GetNode().SetActive(false);
        co_return;
    }

    const int attempt = DataManager::Local().PlayerData().GetLiveOpsAttemptNumber(LiveOpsType::Collection);
    const std::string idText = Engine::Format("{0}_{1}", rewards[0].id, m_collectionMilestone->requiredNumber);
    // The share of the week gone by. Two days before the end, (-172800 + 604800) / 604800 gives
    // about 0.71.
    const float progress =
        (float(Quendel::TimeHelper::GetNowTimestamp(true) - Collection().endTime) + kWeekSeconds) / kWeekSeconds;
    Tracker::LogEventLiveOpsRewards(rewards, "Collection", "_milestone", idText, attempt, float(kWeekMinutes),
                                    progress);
    Feature_EVENTS_TRACK record;
    record.action_name = Feature_EVENTS_TRACK::ACTION_NAME::_completed_milestone;
    record.event_liveops_name = "Collection";
    record.progress_time = progress;
    record.event_duration = kWeekMinutes;
    record.attempt_number = attempt;
    record.placement = "_milestone";
    record.placement_id = idText;
    Tracker::LogEventLiveOps(std::move(record));

    // Stays hidden until OnRewardArrived, so the old reward isn't seen while its copy and then the
    // next one fly.
    m_futureRwGroup->SetActive(false);
    TweenFXManager* flyIns = FlyIns();
    if (flyIns != nullptr) {
        // Shared, as the popup may call back after this flow has ended.
        const auto shown = std::make_shared<bool>(false);
        flyIns->ShowPopupTweenReward(rewards[0], *m_futureRwGroup, [shown] { *shown = true; }, true);
        co_await Engine::Until([shown] { return *shown; });
    }

    // Checked after the popup, so that the last reward is still presented before the bar goes
    // away.
    if (Collection().end) {
        m_curState = State::Finished;
        GetNode().SetActive(false);
        co_return;
    }

    const Engine::Sprite itemIcon = AssetsCollection::Instance().GetCollectionItemIcon(Collection().itemIdx);
    const Engine::Sprite rewardIcon = AssetsCollection::Instance().GetRewardIcon(*m_collectionMilestone);
    if (!itemIcon) {
        Engine::Log::Error(
            Engine::Format("Could not find collection item icon for itemId: {0}. Transition may look incorrect.",
                           Collection().itemIdx));
    }
    if (!rewardIcon) {
        Engine::Log::Error(
            Engine::Format("Could not find reward icon for milestone: {0}. Transition may look incorrect.",
                           m_collectionMilestone->id));
    }

    const CollectionProgress next = Quests().GetCollectionProgress();
    // Emptied first so that SetValue sees a rise from zero and animates the items left over for
    // this milestone.
    SetBar(0, 0, next.needed);
    SetValue(next.collected);
    // If the leftover items fill this milestone too, SetValue starts another claim; this flag
    // makes it wait until the new reward has arrived.
    m_transiting = true;

    // The flights end after this routine does, so their callbacks hold a copy of the milestone and
    // a reference that can turn empty.
    const CollectionMilestoneConfig milestone = *m_collectionMilestone;
    const Engine::Ref<CollectionItemProgressBar> self(this);
    const auto flyReward = [self, rewardIcon](std::string label) {
        TweenFXManager* manager = FlyIns();
        if (!self) return;
        // With no manager to fly it, the reward counts as arrived at once; otherwise m_transiting
        // would stay set and block later claims.
        if (manager == nullptr) return self->OnRewardArrived();
        manager->TweenCollectionReward(
            rewardIcon, *self->m_futureRwGroup,
            [self] {
                if (self) self->OnRewardArrived();
            },
            std::move(label));
    };
    // A new item flies in first, and its landing swaps the icons and sends the reward off. With
    // the same item, or no manager, the reward is swapped right away.
    if (itemIcon != m_imgArchivedItem->GetSprite() && flyIns != nullptr) {
        flyIns->TweenCollectionItem(itemIcon, m_imgArchivedItem->GetNode(),
                                    [self, itemIcon, rewardIcon, milestone, flyReward] {
                                        if (!self) return;
                                        if (itemIcon) self->m_imgArchivedItem->SetSprite(itemIcon);
                                        if (rewardIcon) self->m_imgFutureRw->SetSprite(rewardIcon);
                                        const std::string label = CollectionRewardText(milestone, true);
                                        self->m_txtFutureRw->SetText(label);
                                        flyReward(label);
                                    });
    } else {
        if (rewardIcon) m_imgFutureRw->SetSprite(rewardIcon);
        const std::string label = CollectionRewardText(milestone, false);
        m_txtFutureRw->SetText(label);
        flyReward(label);
    }
}

// The end of each claim that leads to a next milestone: clearing both marks releases a claim
// waiting in IE_Claim.
void CollectionItemProgressBar::OnRewardArrived() {
    m_curState = State::Finished;
    m_transiting = false;
    m_futureRwGroup->SetActive(true);
}

void CollectionItemProgressBar::BtnSelect_Pressed() {
    if (PanelHome* home = HomeUIRoot::PanelHome()) home->ShowPanelCollection();
}

}  // namespace Game
