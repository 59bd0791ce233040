#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/ui/panel_root.h"
#include "game/shell/ads/ad_screens_root.h"
#include "game/shell/ads/simulated_ad_panel.h"
#include "game/shell/ads/simulated_ad_screens.h"
#include "support/panel_screen.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using namespace Testing;

using SimulatedAd = SavedGame;

// The reward is the player's from the close tap on, so that a process ended while the card hides keeps it; the card and
// its dimmer are off the screen by then, so that what the reward opens is not seen under them; the close answers once
// the ad has hidden.
TEST_F(SimulatedAd, ARewardedAdIsEarnedAtTheCloseTapOffTheScreenAndAnswersOnceItHasHidden) {
    Launch();
    PanelScreen::Create();
    SimulatedAdScreens screens;
    SimulatedAdPanel& ad = AdScreensRoot::Instance().Rewarded();
    int earned = 0;
    int answers = 0;
    bool completed = false;
    bool onScreen = true;
    bool onScreenWhenEarned = true;
    std::vector<std::string> straysWhenEarned;
    screens.ShowFullscreen(
        Services::AdKind::Rewarded, {},
        [&] {
            ++earned;
            onScreenWhenEarned = ad.GetNode().IsActiveInHierarchy();
            straysWhenEarned = Quendel::PanelRoot::Strays();
        },
        [&](const Services::AdViewing& viewing) {
            ++answers;
            completed = viewing.completed;
            onScreen = ad.GetNode().IsActiveInHierarchy();
        });
    RunSeconds(SimulatedAdPanel::kRewardSeconds + 0.5);
    ASSERT_TRUE(ad.Displayed());

    ad.Back();
    EXPECT_EQ(earned, 1);
    EXPECT_FALSE(onScreenWhenEarned);
    EXPECT_THAT(straysWhenEarned, testing::IsEmpty());
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(RunUntil([&] { return answers > 0; }, 1));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(onScreen);
    RunSeconds(1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(earned, 1);
}

}  // namespace
}  // namespace Game
