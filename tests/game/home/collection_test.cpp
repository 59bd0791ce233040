/*
 * Checks the collection's progress bar and panel against the state of the week, which the tests
 * change in the saved data itself. Each test sets that state first and makes the view afterwards,
 * so that the view is built from it.
 */
#include "engine/particles/particle_system.h"
#include "game/home/collection/collection_item_progress_bar.h"
#include "game/home/collection/collection_item_view.h"
#include "game/home/collection/panel_collection.h"
#include "game/kit/kit.h"
#include "game/liveops/collection/quest_data.h"
#include "game/liveops/collection/quests_model.h"
#include "support/panel_screen.h"
#include "support/saved_game.h"
#include "support/screenshot.h"

namespace Game {
namespace {

using namespace Testing;

class Collection : public SavedGame {
protected:
    void SetUp() override {
        Launch();
        Player().CurrentLevel = 20;
        // The level is raised first, so that the check of the collection sees a player of level
        // 20.
        Local().QuestsModel().ValidateCollection();
    }

    static CollectionData& Week() { return Local().QuestData().collection; }

    // Each call makes a fresh bar, and the two frames let it decide whether to show.
    CollectionItemProgressBar& Bar() {
        Engine::Node& slot = Kit::Pin(Kit::Box(screen->GetNode(), "Slot", {640, 120}), Kit::At::kTop, {0, -200});
        CollectionItemProgressBar& bar = CollectionItemProgressBar::Create(slot);
        RunFrames(2);
        return bar;
    }

    PanelScreen* screen = &PanelScreen::Create();
};

TEST_F(Collection, TheBarStaysAwayForTheRestOfAWeekWhoseLastMilestoneIsClaimed) {
    EXPECT_TRUE(Bar().GetNode().IsActive());
    Week().end = true;
    EXPECT_FALSE(Bar().GetNode().IsActive());
}

TEST_F(Collection, ThePanelMarksTheMilestonesDoneCurrentAndLocked) {
    Week().milestone = 2;
    PanelCollection& panel = screen->Open<PanelCollection>();
    // Fewer than three rows could not hold a milestone of each kind: 1 done, 2 current, 3 locked.
    ASSERT_GE(panel.Rows().size(), 3u);
    for (const auto& row : panel.Rows()) {
        const int milestone = row->Config()->milestone;
        EXPECT_EQ(row->m_goCompleted->IsActive(), milestone < 2) << milestone;
        EXPECT_EQ(row->m_goLock->IsActive(), milestone > 2) << milestone;
        EXPECT_EQ(row->m_availableEffect->GetNode().IsActive(), milestone == 2) << milestone;
    }
    OfferScreenshot("collection_panel");
}

}  // namespace
}  // namespace Game
