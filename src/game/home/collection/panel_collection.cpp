/*
 * Runs the milestone panel and fills the summary block that the introduction panel shares. Init
 * makes one row per configured milestone; each showing then subscribes to collection events,
 * refreshes the summary and starts a countdown. The rows listen for events themselves, so the
 * panel's own Refresh touches only the summary. Every update also matches the rows' sparkles to
 * the scroll position.
 */
#include "game/home/collection/panel_collection.h"

#include "engine/particles/particle_system.h"
#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "framework/helpers/list_pool.h"
#include "framework/ui/bars/progress_bar.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/collection/collection_item_progress_bar.h"
#include "game/home/collection/collection_item_view.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/liveops/collection/quest_data.h"
#include "game/liveops/collection/quests_model.h"

namespace Game {
namespace {

namespace Pool = Quendel::ComponentExtension;

}  // namespace

void CollectionSummary::Refresh() const {
    QuestsModel& quests = DataManager::Local().QuestsModel();
    const CollectionProgress progress = quests.GetCollectionProgress();
    // The local progress hides the bar member of the same name, hence the explicit this.
    this->progress->SetMax(float(progress.needed));
    this->progress->SetValue(float(progress.collected));
    // Without a current milestone the reward keeps its last icon and text, while the bar and the
    // item still update.
    if (const auto milestone = quests.GetCurCollectionMilestone()) {
        imgFutureRw->SetSprite(AssetsCollection::Instance().GetRewardIcon(*milestone));
        // True shows only unlimited lives as a time; the rows pass false and show every timed
        // reward that way.
        txtFutureRw->SetText(CollectionRewardText(*milestone, true));
    }
    imgArchivedItem->SetSprite(
        AssetsCollection::Instance().GetCollectionItemIcon(DataManager::Local().QuestData().collection.itemIdx));
}

void PanelCollection::Init() {
    m_btnInfo->onClick.Add(this, &PanelCollection::BtnInfo_Pressed);
    Pool::Free(m_archiveItemViews);
    const auto milestones = ABTestManager::Instance().CollectionMilestones().Value();
    // Without a config the panel keeps its info button but sets up no rows.
    if (!milestones) return;
    Engine::Node* parent = m_archiveItemViews.at(0)->GetNode().Parent();
    for (const auto& config : milestones->configs) {
        CollectionItemView& row = Pool::Obtain(m_archiveItemViews, parent);
        row.Init(config);
        // Activated after Init, so that the refresh on enabling already finds the row's config.
        row.GetNode().SetActive(true);
    }
}

void PanelCollection::BeforeShowing() {
    Quendel::EventDispatcher::AddListener(this, &PanelCollection::OnCollectionUpdated);
    Refresh();
}

void PanelCollection::AfterShowing() {
    StartRoutine(IE_Countdown());
}

void PanelCollection::BeforeHiding() {
    Quendel::EventDispatcher::RemoveListener(this, &PanelCollection::OnCollectionUpdated);
}

void PanelCollection::Refresh() {
    m_summary.Refresh();
}

void PanelCollection::OnCollectionUpdated(const CollectionUpdatedEvent& event) {
    // With the player at milestone 3, only an event that carries 3 redraws the summary.
    if (event.milestone == DataManager::Local().QuestData().collection.milestone) Refresh();
}

void PanelCollection::BtnInfo_Pressed() {
    if (PanelHome* home = HomeUIRoot::PanelHome()) home->ShowPanelCollectionInfo();
}

Engine::Task<> PanelCollection::IE_Countdown() {
    while (true) {
        const int left =
            DataManager::Local().QuestData().collection.endTime - Quendel::TimeHelper::GetNowTimestamp(true);
        // Once the end time is reached the label keeps its last text, though the loop goes on
        // checking every second.
        if (left > 0) m_summary.txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(left, 2));
        co_await Engine::Delay(1);
    }
}

// Rows scrolled out of sight stop drawing their sparkles.
void PanelCollection::OnUpdate() {
    if (!m_scrollRectMask) return;
    for (const auto& row : m_archiveItemViews) {
        if (!row || !row->m_availableEffect) continue;
        const Engine::Vec3 at = row->GetNode().Position();
        // The test uses the row's position, a single point, so the sparkles stop when that point
        // leaves the mask even if part of the row still shows.
        row->m_availableEffect->SetEnabled(m_scrollRectMask->ContainsWorldPoint({at.x, at.y}));
    }
}

}  // namespace Game
