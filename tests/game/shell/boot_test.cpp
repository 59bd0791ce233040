/*
 * Plays the start of the shell in game time and checks where it ends: the states reported, the
 * scene reached, what was tracked and how many failures were logged. Tests either boot in one call
 * or launch, play one frame and put in their own state listener. Whatever has to shape the start,
 * such as a saved player or the device's reachability, is set before the launch.
 */
#include "engine/core/app_info.h"
#include "engine/storage/preferences.h"
#include "engine/ui/visible_texts.h"
#include "framework/data/web/web_request_helper.h"
#include "game/level/game_director.h"
#include "game/shell/boot/game_boostrap.h"
#include "game/shell/boot/scene_splash.h"
#include "game/shell/loading/initializer_loading_panel.h"
#include "game/shell/loading/master_ui_root.h"
#include "shell_fixture.h"
#include "support/find_named.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using State = GameBoostrap::InitState;

class StartUp : public Testing::ShellFixture {
protected:
    // The splash puts in a listener of its own in the first frame.
    void LaunchAndListen(std::function<void(State)> listener) {
        LaunchShell();
        Play(1.0 / 60);
        // Assigned after the first frame, this takes the place of the splash's listener; assigned
        // before it, the splash's would take the place of this one and the test would hear
        // nothing.
        GameBoostrap::Instance()->onInitStateChanged = std::move(listener);
    }
};

TEST_F(StartUp, ANewPlayerGoesFromTheSplashIntoTheFirstLevel) {
    Engine::AppInfo::Install({.version = "1.2.3", .buildNumber = 45});
    std::vector<State> states;
    LaunchAndListen([&](State state) { states.push_back(state); });
    // Version and build number are joined with a dot, so "1.2.3" and 45 read 1.2.3.45. ElementsAre
    // takes the whole list, so the splash may show no other text.
    EXPECT_THAT(Engine::VisibleTexts(), ElementsAre("Version: 1.2.3.45"));
    PlayThroughCurtain();

    // A state that is skipped, repeated or out of order fails here, since the list must match
    // exactly.
    EXPECT_THAT(states,
                ElementsAre(State::InitServices, State::InitPlayerData, State::CheckNewVersion, State::Finished));
    EXPECT_EQ(SceneName(), "GameScene");
    EXPECT_THAT(Sent("screen_track", "screen_name"), Contains("Loading Level 1"));
    EXPECT_EQ(Player().sessionCount, 1);
    EXPECT_FALSE(DataManager::Transitioned().ShowNewSessionPopups);
    EXPECT_TRUE(GameBoostrap::Instance()->IsOnline());
    EXPECT_EQ(Engine::Log::FailureCount(), 0);
}

TEST_F(StartUp, TheSplashKeepsItsLogoUntilTheCurtainHasShutOverIt) {
    LaunchShell();
    Play(1.0 / 60);
    const std::vector<SceneSplash*> splashes = Engine::Scenes::FindAll<SceneSplash>();
    ASSERT_EQ(splashes.size(), 1u);
    const Engine::Ref<Engine::Node> logo = Testing::FindNamed(splashes.front()->GetNode(), "Logo");
    ASSERT_TRUE(logo);
    const Engine::Node& cutout = *MasterUIRoot::Instance()->Curtain().GetNode().FindChild("Cutout");
    int bare = 0;
    ASSERT_TRUE(PlayUntil([&] {
        // Returning before the count leaves out the frame in which the cutout has shrunk to 0, so
        // only frames in which the splash could still be seen count as bare.
        if (IsCurtainShown() && cutout.LocalScale().x == 0) return true;
        bare += !logo->IsActiveInHierarchy();
        return false;
    }));
    EXPECT_EQ(bare, 0);
}

TEST_F(StartUp, TheRealGameSceneHasItsLevelRunningWhenTheCurtainOpens) {
    // The setting is changed in the saved settings, not on the device; the haptics check below
    // shows that it got there.
    BootIntoLevel(2, [] { Local().SettingsModel().Data().isVibrationEnabled = false; });

    EXPECT_TRUE(GameDirector::IsLevelRunning());
    EXPECT_FALSE(Engine::Device::HapticsEnabled());
    EXPECT_EQ(Engine::Log::FailureCount(), 0);
}

TEST_F(StartUp, AReturningPlayerGoesHome) {
    Engine::Prefs::SetString("Player", R"({"CurrentLevel": 2, "sessionCount": 1})");
    BootShell();

    EXPECT_EQ(SceneName(), "Home");
    EXPECT_THAT(Sent("screen_track", "screen_name"), Contains("Loading Menu 2"));
    // The stored count of 1 becomes 2, where a new player's goes to 1; the popups for a new
    // session come only with the second case.
    EXPECT_EQ(Player().sessionCount, 2);
    EXPECT_TRUE(DataManager::Transitioned().ShowNewSessionPopups);
}

TEST_F(StartUp, FinishesOfflineAndNoticesTheNetworkLater) {
    device->reachability = Engine::Reachability::NotReachable;
    services.remoteConfig->conditions.delaySeconds = 1000;
    BootShell();
    EXPECT_FALSE(GameBoostrap::Instance()->IsOnline());
    EXPECT_FALSE(Quendel::WebRequestHelper::GetServerTimeUtc());

    device->reachability = Engine::Reachability::ReachableViaCarrierDataNetwork;
    // The game has to look at the network again by itself within these seconds; the server time,
    // absent after the offline boot, must then be there too.
    Play(3.1);
    EXPECT_TRUE(GameBoostrap::Instance()->IsOnline());
    EXPECT_TRUE(Quendel::WebRequestHelper::GetServerTimeUtc());
}

TEST_F(StartUp, AFailureIsShownAndCountsNoSession) {
    // The listener throws at the first state it hears, which breaks off the start, so the scene
    // stays the one it began in.
    LaunchAndListen([](State) { throw std::runtime_error("broken step"); });
    Play(2);

    EXPECT_EQ(SceneName(), "Start");
    EXPECT_THAT(Engine::VisibleTexts(), Contains(HasSubstr("restart")));
    // Counting on the data that never loaded would have been a second one.
    EXPECT_EQ(Engine::Log::FailureCount(), 1);
}

}  // namespace
}  // namespace Game
