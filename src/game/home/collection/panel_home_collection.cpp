// The home root's openers of the collection's panels.
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/collection/panel_collection.h"
#include "game/home/collection/panel_collection_info.h"
#include "game/home/panel_home.h"
#include "game/liveops/collection/quest_data.h"

namespace Game {

// At milestone 1 the introduction opens in place of the milestone list; from milestone 2 on the
// list opens.
void PanelHome::ShowPanelCollection() {
    if (DataManager::Local().QuestData().collection.milestone == 1) {
        OnTop(m_panelCollectionInfo);
    } else {
        OnTop(m_panelCollection);
    }
}

void PanelHome::ShowPanelCollectionInfo() {
    const Engine::Ref<PanelCollection> collection = m_panelCollection.Get();
    // The null test comes first because an absent collection panel would otherwise match an empty
    // panel stack.
    if (collection && TopPanel() == collection.Get()) {
        PushPanel(m_panelCollectionInfo.Get(), true, true, true);
    } else {
        OnTop(m_panelCollectionInfo);
    }
}

}  // namespace Game
