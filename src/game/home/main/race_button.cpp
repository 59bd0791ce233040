/*
 * Opens the race from the main page and keeps the button's badge and time label in step with the
 * round. Refresh picks the display from the feature switch, the player's level and the round's
 * state, and for a running round it starts CountDown, which rewrites the label and calls Refresh
 * again once racing ends. OnTap reads the same state to choose between the race panel and the
 * start popup.
 */
#include "game/home/main/race_button.h"

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/feature_settings.h"
#include "game/home/panel_home.h"
#include "game/kit/toast_manager.h"
#include "game/liveops/competition/competition_data.h"
#include "game/shell/boot/game_boostrap.h"

namespace Game {
namespace {

using RoundState = RaceRoundData::State_;

// Returns a reference, so each call reads the round as it is now; CountDown relies on this to
// notice that the state has changed.
RaceRoundData& Round() {
    return DataManager::Local().CompetitionData().race.round;
}

bool IsOnline() {
    // With no GameBoostrap instance the player counts as offline, and a tap shows the toast.
    const Engine::Ref<GameBoostrap> boot = GameBoostrap::Instance();
    return boot && boot->IsOnline();
}

}  // namespace

bool RaceButton::IsEnabled() const {
    return FeatureSettings::Operations().race.enabled;
}

int RaceButton::UnlockLevel() const {
    return FeatureSettings::Operations().race.unlockLevel;
}

int RaceButton::TeaseLevel() const {
    return FeatureSettings::Operations().race.teaseLevel;
}

void RaceButton::OnStart() {
    // A locked button gets no race handler; its taps are left to the toast that CheckUnlockStatus
    // adds from the tease level on.
    if (CheckUnlockStatus()) m_btnShowPopup->onClick.Add(this, &RaceButton::OnTap);
}

void RaceButton::OnTap() {
    if (!IsOnline()) {
        ToastManager::Show("Require internet connection!");
        return;
    }
    PanelHome* panels = HomeUIRoot::PanelHome();
    if (panels == nullptr) return;
    const RoundState state = Round().State();
    // A finished round still opens the race panel; None and Rewarded lead to the start popup.
    if (state == RoundState::Racing || state == RoundState::Finished) {
        panels->ShowPanelRace("RaceButton", false);
    } else {
        panels->ShowPopupRaceStart(false);
    }
}

void RaceButton::OnEnable() {
    Quendel::EventDispatcher::AddListener<RaceRoundChangedEvent>(this, [this](const auto&) { Refresh(); });
    // Changes made while the button was disabled sent it no event, so the display is brought up to
    // date at once.
    Refresh();
}

void RaceButton::OnDisable() {
    Quendel::EventDispatcher::RemoveListener<RaceRoundChangedEvent>(this);
}

void RaceButton::Refresh() {
    if (!IsEnabled()) {
        GetNode().SetActive(false);
        return;
    }
    // The label's parent is switched as a whole, so whatever else stands in that group comes and
    // goes with the text.
    Engine::Node* durationGroup = m_txtDuration ? m_txtDuration->GetNode().Parent() : nullptr;
    const auto show = [&](bool badge, bool duration) {
        if (m_start) m_start->SetActive(badge);
        if (durationGroup != nullptr) durationGroup->SetActive(duration);
    };
    // With an unlock level of 20, level 19 shows "Unlock Lv.20" in the time group, and level 20
    // goes on to the round's state.
    if (DataManager::Local().PlayerData().CurrentLevel < UnlockLevel()) {
        show(false, true);
        m_txtDuration->SetText(Engine::Format("Unlock Lv.{0}", UnlockLevel()));
        return;
    }
    switch (Round().State()) {
        case RoundState::Racing:
            show(false, true);
            // Refresh can run several times within one round, so the earlier countdown is stopped
            // first; otherwise each run would leave one more loop writing to the label.
            _countdown.Stop();
            _countdown = StartRoutine(CountDown());
            break;
        case RoundState::Finished:
            show(false, true);
            m_txtDuration->SetText("Finished");
            break;
        case RoundState::None:
        case RoundState::Rewarded: show(true, false); break;
    }
}

Engine::Task<> RaceButton::CountDown() {
    while (Round().State() == RoundState::Racing) {
        const int left = Round().Duration();
        m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(left, 2));
        // With 3600 seconds or more left the label is rewritten once a minute, and from 3599 down
        // once a second.
        co_await Engine::Delay(left < 3600 ? 1 : 60);
    }
    // The loop ends on a state other than Racing, so this call moves the display on instead of
    // starting another countdown.
    Refresh();
}

}  // namespace Game
