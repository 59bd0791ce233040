#include "game/shell/ads/ad_screens_root.h"
#include "game/shell/ads/simulated_ad_panel.h"
#include "game/shell/ads/simulated_ad_screens.h"
#include "support/panel_screen.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using namespace Testing;

using SimulatedAd = SavedGame;

// What the answer brings opens at once, so the ad must have left the screen by then: else its card is seen for a
// frame over what it brought.
TEST_F(SimulatedAd, ARewardedAdAnswersOnceItHasLeftTheScreen) {
    Launch();
    PanelScreen::Create();
    SimulatedAdScreens screens;
    SimulatedAdPanel& ad = AdScreensRoot::Instance().Rewarded();
    int answers = 0;
    bool completed = false;
    bool onScreen = true;
    screens.ShowFullscreen(Services::AdKind::Rewarded, {}, [&](const Services::AdViewing& viewing) {
        ++answers;
        completed = viewing.completed;
        onScreen = ad.GetNode().IsActiveInHierarchy();
    });
    RunSeconds(SimulatedAdPanel::kRewardSeconds + 0.5);
    ASSERT_TRUE(ad.Displayed());

    ad.Back();
    ASSERT_TRUE(RunUntil([&] { return answers > 0; }, 1));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(onScreen);
    RunSeconds(1);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace Game
