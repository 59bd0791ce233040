/*
 * Runs the loading curtain for level changes, scene changes and a lone opening, and checks when it
 * calls back, when it blocks taps and what can be seen meanwhile. Each test starts from a booted
 * shell with a fixed fake loading time, so that moments can be given in seconds. A run shuts the
 * iris, shows the logo, calls back under cover and opens again, for a scene change only once the
 * new scene is ready.
 */
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer/raycast.h"
#include "game/shell/loading/initializer_loading_panel.h"
#include "game/shell/loading/master_ui_root.h"
#include "shell_fixture.h"
#include "support/find_named.h"

namespace Game {
namespace {

class Curtain : public Testing::ShellFixture {
protected:
    void SetUp() override {
        BootShell();
        // With 1 in both places the fake progress takes one second, which the times in these tests
        // are reckoned from.
        Master().Curtain().SetFakeProgressDuration(1, 1);
    }

    static MasterUIRoot& Master() { return *MasterUIRoot::Instance(); }
    // The path leads down from the curtain's node, as in Cover/Colour, and must exist, since the
    // result is used without a check.
    static Engine::Node& Piece(std::string_view path) { return *Master().Curtain().GetNode().FindChild(path); }
    // Shown alone is not enough: while the iris closes or opens, the curtain is shown but its
    // cutout is wider than 0.
    static bool IsShut() { return IsCurtainShown() && Piece("Cutout").LocalScale().x == 0; }
};

TEST_F(Curtain, ALevelChangeBlocksTapsAtOnceAndCallsBackUnderCover) {
    const double start = Engine::Time::Scaled();
    std::vector<double> calls;
    // Without this check the empty list after the call would prove nothing.
    ASSERT_FALSE(Engine::Raycast::Tappables().empty());
    Master().StartLoadingScreenForNewLevel(
        [&] {
            calls.push_back(Engine::Time::Scaled() - start);
            EXPECT_TRUE(IsShut());
        },
        {});
    // No frame has been played since the call, so the call itself must block the taps, not the
    // first step of the movement.
    EXPECT_TRUE(Engine::Raycast::Tappables().empty());
    PlayThroughCurtain();

    // Shut in 0.4 s, the logo in by 0.75 s, then half of the second of fake time.
    EXPECT_THAT(calls, testing::ElementsAre(testing::DoubleNear(1.25, 0.06)));
    // From the callback at 1.25 s the other half of the fake second runs to 1.75 s, which leaves
    // about 0.6 s until the curtain has gone.
    EXPECT_NEAR(Engine::Time::Scaled() - start, 2.35, 0.1);
    EXPECT_FALSE(Engine::Raycast::Tappables().empty());
    // The first two are the splash's.
    EXPECT_THAT(Sent("loading_screen", "action_name"), testing::ElementsAre("_start", "_end", "_start", "_end"));
}

TEST_F(Curtain, ASceneChangeCallsBackInTheOldSceneEvenWithNoFakeTimeAndWaitsForTheNewOne) {
    Master().Curtain().SetFakeProgressDuration(0, 0);
    std::string sceneAtCallback;
    Master().StartLoadingScreenForNewScene("Home", [&] { sceneAtCallback = SceneName(); }, {});
    // As a level does that was still being built.
    DataManager::Transitioned().IsSceneReady = true;
    Engine::Scenes::Register("Home", [] {});
    // Ten seconds are far more than the run needs, yet it must stay shut: the ready flag raised
    // above belongs to the old scene, and this empty Home raises none of its own.
    Play(10);
    EXPECT_EQ(sceneAtCallback, "GameScene");
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_TRUE(IsShut());

    DataManager::Transitioned().IsSceneReady = true;
    // Raised while Home is the active scene, the flag now counts and lets the curtain open.
    EXPECT_TRUE(PlayUntil(std::not_fn(IsCurtainShown), 1));
}

TEST_F(Curtain, ARunStartedUnderCoverTakesOverWithoutUncovering) {
    int secondCalls = 0;
    bool tookOver = false;
    Master().StartLoadingScreenForNewLevel(
        [&] {
            // The second run begins inside the first one's callback, when the iris is already
            // shut.
            Master().StartLoadingScreenForNewScene("Home", [&] { ++secondCalls; }, {});
            tookOver = true;
        },
        {});
    ASSERT_TRUE(PlayUntil([&] { return tookOver; }));
    Play(0.7);
    // The second run has a fake time of its own, so its callback must not come along with the
    // first.
    EXPECT_EQ(secondCalls, 0);

    // Waiting stops at whichever comes first, the cover opening or Home arriving. If the first run
    // still opened the iris, the scene would be the old one and the next line would fail.
    EXPECT_TRUE(PlayUntil([] { return !IsShut() || SceneName() == "Home"; }));
    EXPECT_EQ(SceneName(), "Home");
    PlayThroughCurtain();
    EXPECT_EQ(secondCalls, 1);
}

// Its logo is there from the frame in which the cover has shut, and never stands over the scene that the iris uncovers.
TEST_F(Curtain, ItsLogoShowsOnlyOnTheCoverAndWheneverTheCoverIsShut) {
    Master().StartLoadingScreenForNewLevel({}, {});
    const Engine::Node& logo = *Testing::FindNamed(Master().Curtain().GetNode(), "Picture");
    const Engine::Node& cover = Piece("Cover/Colour");
    int shown = 0, overTheScene = 0, bare = 0;
    // The first round is let in even if the curtain does not count as shown yet. 300 frames are 5
    // seconds, about twice a run's length, so a curtain that never goes ends the loop and fails
    // the check after it.
    for (int frame = 0; frame < 300 && (frame == 0 || IsCurtainShown()); ++frame) {
        Play(1.0 / 60);
        const Engine::Vec2 middle = logo.Position();
        // A logo counts as showing once it has grown past a twentieth of its size and nothing
        // hides its middle.
        const bool logoShows = logo.WorldScale().x > 0.05f && Engine::CanvasElement::IsRevealed(logo, middle);
        shown += logoShows;
        // Where the logo can be seen but the cover at the same point cannot, the iris is open
        // there and the logo stands over the scene.
        overTheScene += logoShows && !Engine::CanvasElement::IsRevealed(cover, middle);
        bare += IsShut() && !logoShows;
    }
    EXPECT_FALSE(IsCurtainShown());
    // Over half a second of visible logo is asked for, as a logo that never showed would pass the
    // overTheScene check.
    EXPECT_GT(shown, 30);
    EXPECT_EQ(overTheScene, 0);
    EXPECT_EQ(bare, 0);
}

TEST_F(Curtain, AnOpeningAloneLeavesTheIrisAsItStandsThenCallsBack) {
    int calls = 0;
    Master().Curtain().InitLoading([&] { ++calls; });
    EXPECT_TRUE(Engine::Raycast::Tappables().empty());
    Play(0.5);
    EXPECT_TRUE(IsCurtainShown());
    // A level change would have shut the iris by 0.4 s; here, at 0.5 s, the cutout still has its
    // full scale.
    EXPECT_EQ(Piece("Cutout").LocalScale().x, InitializerLoadingPanel::CUTOUT_SCALE);
    EXPECT_EQ(Testing::FindNamed(Master().Curtain().GetNode(), "Logo")->LocalScale().x, 0);
    PlayThroughCurtain();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Engine::Raycast::Tappables().empty());
}

TEST_F(Curtain, ItsColourTellsAHardLevel) {
    Engine::Assets::OverrideText("config/levels/LevelCurves", R"({"items": [
        {"name": "Level 2", "difficultType": "Hard"},
        {"name": "Level 3", "difficultType": "HardPlus"},
        {"name": "Level 4", "difficultType": "MediumPLus"}]})");
    // Level 4 follows two hard levels, so a colour left over from the run before would be noticed.
    for (const auto& [level, colour] : {std::pair{2, 0x6D26C2}, {3, 0xB11D3C}, {4, 0x004998}}) {
        Local().SetCurrentLevel(level);
        Master().StartLoadingScreenForNewLevel({}, {});
        PlayThroughCurtain();
        EXPECT_EQ(Piece("Cover/Colour").Get<Engine::Image>()->GetColor(), Engine::Color::Hex(colour)) << level;
    }
}

}  // namespace
}  // namespace Game
