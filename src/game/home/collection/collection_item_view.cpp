/*
 * Draws one milestone row from its config and the player's current milestone. Init stores the
 * config and fills in the number, icon and amount, then Refresh sets the state marks by comparing
 * the two milestones. Refresh runs again when the component is enabled and when a collection event
 * carries this row's milestone. The row listens only while it is enabled.
 */
#include "game/home/collection/collection_item_view.h"

#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/collection/collection_item_progress_bar.h"
#include "game/liveops/collection/quest_data.h"

namespace Game {

void CollectionItemView::Init(const CollectionMilestoneConfig& pConfig) {
    m_config = pConfig;
    m_txtLevel->SetText(Engine::ToText(pConfig.milestone));
    m_imgRwIcon->SetSprite(AssetsCollection::Instance().GetRewardIcon(pConfig));
    m_txtRwValue->SetText(CollectionRewardText(pConfig, false));
    Refresh();
}

void CollectionItemView::Refresh() {
    // Until Init has stored a config there is nothing to compare, so an earlier enable leaves the
    // row as built.
    if (!m_config) return;
    const int c = m_config->milestone;
    const int m = DataManager::Local().QuestData().collection.milestone;
    // With the player at milestone 3, row 4 shows the lock, row 3 the open mark and the sparkles,
    // and row 2 both the open and the completed mark.
    m_goLock->SetActive(m < c);
    m_goActivated->SetActive(m >= c);
    m_availableEffect->GetNode().SetActive(m == c);
    m_goCompleted->SetActive(c < m);
    const auto milestones = ABTestManager::Instance().CollectionMilestones().Value();
    if (milestones && !milestones->configs.empty() && milestones->configs.back().milestone == c) {
        m_imgRwBg->SetSprite(m_sptFinalRwBg);
    }
}

void CollectionItemView::SetVisibility(bool visible) {
    m_availableEffect->SetEnabled(visible);
}

void CollectionItemView::OnCollectionUpdated(const CollectionUpdatedEvent& event) {
    if (m_config && event.milestone == m_config->milestone) Refresh();
}

void CollectionItemView::OnEnable() {
    Refresh();
    Quendel::EventDispatcher::AddListener(this, &CollectionItemView::OnCollectionUpdated);
}

void CollectionItemView::OnDisable() {
    Quendel::EventDispatcher::RemoveListener(this, &CollectionItemView::OnCollectionUpdated);
}

}  // namespace Game
