/*
 * Runs the collection's introduction: the shared summary, the final prize and a button that leads
 * into play. BeforeShowing subscribes to collection events and refreshes, and OnDisable
 * unsubscribes, while the countdown starts with each enable. Showing the panel logs an impression,
 * and the back button logs a close.
 */
#include "game/home/collection/panel_collection_info.h"

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/page_main.h"
#include "game/home/panel_home.h"
#include "game/liveops/collection/quest_data.h"
#include "game/tracking/tracker.h"

namespace Game {

void PanelCollectionInfo::Init() {
    m_btnPlay->onClick.Add(this, &PanelCollectionInfo::BtnPlay_Pressed);
}

void PanelCollectionInfo::BeforeShowing() {
    Quendel::EventDispatcher::AddListener(this, &PanelCollectionInfo::OnCollectionUpdated);
    Refresh();
}

void PanelCollectionInfo::OnDisable() {
    PanelController::OnDisable();
    Quendel::EventDispatcher::RemoveListener(this, &PanelCollectionInfo::OnCollectionUpdated);
}

void PanelCollectionInfo::OnEnable() {
    PanelController::OnEnable();
    StartRoutine(IE_Countdown());
}

void PanelCollectionInfo::Refresh() {
    m_summary.Refresh();
    const auto milestones = ABTestManager::Instance().CollectionMilestones().Value();
    // The last config supplies the final prize. With no configs the label keeps its earlier text,
    // and the emptiness test must come first because back() on an empty vector is undefined.
    if (milestones && !milestones->configs.empty()) {
        m_txtFinalCoinRw->SetText(Engine::ToText(milestones->configs.back().value));
    }
}

void PanelCollectionInfo::OnCollectionUpdated(const CollectionUpdatedEvent& event) {
    if (event.milestone == DataManager::Local().QuestData().collection.milestone) Refresh();
}

void PanelCollectionInfo::AfterShowing() {
    Feature_EVENTS_TRACK record;
    record.action_name = Feature_EVENTS_TRACK::ACTION_NAME::_impression;
    record.event_liveops_name = "Collection";
    record.is_qualified = 1;
    record.view_from = "_home";
    Tracker::LogEventLiveOps(std::move(record));
}

void PanelCollectionInfo::BtnBack_Pressed() {
    PanelController::BtnBack_Pressed();
    Feature_EVENTS_TRACK record;
    record.action_name = Feature_EVENTS_TRACK::ACTION_NAME::_close;
    record.event_liveops_name = "Collection";
    Tracker::LogEventLiveOps(std::move(record));
}

void PanelCollectionInfo::BtnPlay_Pressed() {
    PanelHome* home = HomeUIRoot::PanelHome();
    if (home == nullptr) return;
    // The panels are popped before the page's play handler runs, so anything the handler opens
    // isn't popped with them.
    home->PopAllPanels();
    if (const auto root = HomeUIRoot::Instance()) {
        // If the root or the page is absent, the panels are closed but play doesn't start.
        if (PageMain* page = root->PageMain()) page->OnButtonPlayClick();
    }
}

Engine::Task<> PanelCollectionInfo::IE_Countdown() {
    while (true) {
        const int left =
            DataManager::Local().QuestData().collection.endTime - Quendel::TimeHelper::GetNowTimestamp(true);
        if (left >= 1) m_summary.txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(left, 2));
        // From an hour upward the label is renewed once a minute, below that every second. At 3600
        // seconds left it waits 60, finds about 3540 and then ticks by the second. After the end
        // it keeps the last text and still checks each second.
        co_await Engine::Delay(left > 3599 ? 60.0f : 1.0f);
    }
}

}  // namespace Game
