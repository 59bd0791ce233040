/*
 * Runs a reward button on the answers of its subclass. OnStart hooks up the tap and the listeners
 * once the feature is unlocked, and OnEnable sets the groups and starts the countdown.
 */
#include "game/home/main/timed_reward_button.h"

#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"

namespace Game {

void TimedRewardButton::OnStart() {
    if (!CheckUnlockStatus()) return;
    m_btnShowPopup->onClick.Add(this, [this] { OpenPopup(); });
    ListenForChanges();
}

void TimedRewardButton::OnEnable() {
    Refresh();
    StartRoutine(CountDown());
}

Engine::Task<> TimedRewardButton::CountDown() {
    // The loop ends when the event stops being active, and the next enable starts a new one.
    while (IsEventActive()) {
        if (m_txtTime) m_txtTime->SetText(Quendel::TimeHelper::FormatHhMmSs(SecondsLeft(), 3));
        co_await Engine::Delay(1);
        if (ReadyWhenTheCountdownEnds()) Refresh();
    }
}

void TimedRewardButton::Refresh() {
    const bool active = IsEventActive();
    // Readiness includes being active, so an inactive event hides the dot and both groups.
    const bool ready = active && IsRewardReady();
    if (m_notif) m_notif->SetActive(ready);
    if (m_waitingGroup) m_waitingGroup->SetActive(active && !ready);
    if (m_readyGroup) m_readyGroup->SetActive(ready);
}

}  // namespace Game
