/*
 * Plays tutorials with simulated taps and passing time, then checks positions, sorting layers,
 * queue state and log. The FirstLevel tests enter level 1 and press through its
 * TutorialController, which holds back play until its steps are done. The Tutorials tests hand
 * sequences to the TutorialManager singleton on a bare canvas, and look at the pointing hand on
 * its own. There, a Home on the canvas holds sequences back until it reports ready; without one
 * they start straight away. The last test runs a manager sequence inside a level that is being
 * played.
 */
#include "engine/core/log.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "game/kit/kit.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/first_level/tutorial_controller.h"
#include "game/level/tutorial/tutorial_hand.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "support/find_named.h"
#include "support/level_play.h"
#include "support/pointer.h"

namespace Game {
namespace {

using namespace Testing;
using namespace Engine;
using testing::ElementsAre;

// Taps here must miss every highlighted target: the button test relies on such a tap leaving its
// step open.
constexpr Vec2 kNowhere{5, 300};

class FirstLevel : public LevelPlay {
protected:
    void SetUp() override { Enter(1); }

    // Each tap is followed by 0.7 seconds of play, so Press(3) covers about 2.1 seconds and no tap
    // lands right on top of the one before.
    void Press(int times) {
        for (int i = 0; i < times; ++i) {
            Tap(kNowhere);
            Play(0.7);
        }
    }

    // Inactive groups are searched too, so a highlight left on a hidden object still counts as
    // lifted.
    static bool IsAnythingLifted() {
        return std::ranges::any_of(Scenes::FindAll<SortingGroup>(Search::IncludeInactive),
                                   [](const auto* group) { return group->SortingLayer() == SortingLayer::Tutorial; });
    }
};

TEST_F(FirstLevel, PressesAnywhereFillABoxAndThenPlayIsFree) {
    EXPECT_TRUE(IsAnythingLifted());
    Press(3);
    EXPECT_EQ(GameDirector::GameDifficultyManager().ScrewMoved(), 3);
    // Three presses make the three moves and end the highlight, but the second message still holds
    // the level. Only the fourth press gives play back.
    EXPECT_FALSE(GameDirector::HasAllowLevelInteraction);
    EXPECT_FALSE(IsAnythingLifted());
    Press(1);
    EXPECT_TRUE(GameDirector::HasAllowLevelInteraction);
    EXPECT_THAT(Sent("screen_track", "screen_name"),
                testing::IsSupersetOf({"Tutorial 1", "Ingame Level 1-1", "Tutorial 2", "Tutorial 3"}));

    ASSERT_TRUE(LetBotPlay([this] { return !results.empty(); }));
    Play(0.1);
    // Matches exactly one result, a win, so an end of level reported twice fails here as well.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Scenes::FindFirst<TutorialController>(), nullptr);
}

TEST_F(FirstLevel, TakesTapsWhenPlayedAgainAfterALoss) {
    Press(4);
    Hub().GameEnded.Raise(false);
    Reload();
    EXPECT_TRUE(Settle());
}

TEST_F(FirstLevel, LeavesNoHighlightBehindWhenItIsCutShort) {
    // No press has been made yet, so the first step still has its objects lifted when the key goes
    // down.
    PressKey(Key::RightControl);
    PlayThroughCurtain();
    EXPECT_TRUE(Settle());
    EXPECT_FALSE(IsAnythingLifted());
}

// The board keeps its place in the world when the window changes its shape; so do the messages that stand on it.
TEST_F(FirstLevel, KeepsItsMessagesOnTheBoardWhenTheWindowChangesItsShape) {
    // The controller and the step are looked up anew on each call and dereferenced unchecked, so
    // the call needs a living TutorialController.
    const auto message = [](const char* step) {
        return FindNamed(*FindNamed(Scenes::FindFirst<TutorialController>()->GetNode(), step), "Message");
    };
    // The destructor puts the window back even if an exception ends the test early, so the changed
    // size does not outlast it.
    const struct Restore {
        ~Restore() { Screen::SetWindowSize(Screen::kReferenceSize); }
    } restore;
    const Vec3 first = message("Step1")->Position();
    Press(3);
    Play(0.5);
    const Vec3 second = message("Step2")->Position();
    // Width over height goes from 0.45 to 0.75 and ends at the reference size, so the height is
    // checked in a narrow window, in a wide one and after the return.
    for (const Vec2 window : {Vec2(1080, 2400), Vec2(1536, 2048), Screen::kReferenceSize}) {
        Screen::SetWindowSize(window);
        Play(0.1);
        EXPECT_NEAR(message("Step2")->Position().y, second.y, 0.01f) << window.x << "x" << window.y;
    }
    // The third step opens while the window is already tall. Its message must still stand at the
    // height that the first one had at the starting size, and stay there when the window changes
    // back.
    Screen::SetWindowSize({1080, 2400});
    Press(1);
    EXPECT_NEAR(message("Step3")->Position().y, first.y, 0.01f);
    Screen::SetWindowSize(Screen::kReferenceSize);
    Play(0.1);
    EXPECT_NEAR(message("Step3")->Position().y, first.y, 0.01f);
}

// Starts out not ready, so sequences queue up, and keeps the last scroll setting it was given for
// the test to read.
struct Home final : Component, ITutorialHost {
    bool AllowTutorialSequences() const override { return isReady; }
    void SetPageScrollEnabled(bool enabled) override { scrolls = enabled; }

    bool isReady = false;
    bool scrolls = true;
};

class Tutorials : public testing::Test {
protected:
    static TutorialManager& Manager() { return TutorialManager::Instance(); }

    // A sequence of one step that writes its name to the list when it starts, so the list shows
    // the order of play. The callback holds this fixture's pointer and must not run after the test
    // is over.
    TutorialSequence Named(const std::string& name) {
        return {{.onTutorialStepStartCallback = [this, name] { started.push_back(name); }}};
    }

    // Ends a step only if it accepts a tap anywhere, as a default step does. A ManualClick step
    // stays open.
    static void EndStep() {
        Tap(kNowhere);
        RunSeconds(0.6);
    }

    Camera& camera = Kit::SceneCamera();
    Node& canvas = Kit::ScreenCanvas("Screen");
    std::vector<std::string> started;
};

TEST_F(Tutorials, WaitForTheHomeScreenAndPlayOneAtATimeByPriority) {
    auto& home = canvas.Add<Home>();
    Manager().StartCanvasTutorial(Named("first"));
    Manager().StartGameplayTutorial(Named("second"));
    // Queued last but played first because of the flag. The other two keep their order, although
    // one is a canvas tutorial and the other a gameplay one.
    Manager().StartCanvasTutorial(Named("urgent"), true);
    RunSeconds(1);
    EXPECT_TRUE(started.empty());

    home.isReady = true;
    RunFrames();
    EXPECT_THAT(started, ElementsAre("urgent"));
    EndStep();
    EndStep();
    EXPECT_THAT(started, ElementsAre("urgent", "first", "second"));
    // Two steps have ended and the third sequence is now running, so scrolling stays off until
    // that one ends too.
    EXPECT_FALSE(home.scrolls);
    EndStep();
    EXPECT_TRUE(home.scrolls);
    EXPECT_FALSE(Manager().IsBusy());
}

TEST_F(Tutorials, StoppedWhileTheyWaitLeaveTheManagerIdle) {
    auto& home = canvas.Add<Home>();
    Manager().StartCanvasTutorial(Named("dropped"));
    Manager().StopAllTutorials();
    // Home turns ready only after the stop, so a sequence still in the queue would start now and
    // add its name.
    home.isReady = true;
    RunFrames();
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_TRUE(started.empty());
}

TEST_F(Tutorials, AHighlightedButtonIsTheOnlyWayPastItsStep) {
    Node& node = Kit::Box(canvas, "Target", {200, 200});
    node.Add<Image>();
    Manager().StartCanvasTutorial({{.progressConditionType = TutorialStepType::ManualClick,
                                    .highlightedObjects = {node},
                                    .targetButton = node.Add<Button>()}});
    EndStep();
    EXPECT_TRUE(Manager().IsBusy());
    Tap(node);
    RunSeconds(0.6);
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_EQ(node.Get<Canvas>(), nullptr);
}

TEST_F(Tutorials, EachStepMirrorsTheHandForItself) {
    const TutorialStepConfig mirrored{.invertHandTapFocusObject = true, .handTapFocusObject = canvas};
    Manager().StartCanvasTutorial({mirrored, mirrored, {.handTapFocusObject = canvas}});
    // Two mirrored steps in a row catch a hand that flips its scale instead of setting it: -1
    // times -1 would give 1 on the second. The plain third step catches a mirroring that carries
    // over.
    for (const float sign : {-1.f, -1.f, 1.f}) {
        EXPECT_EQ(Scenes::FindFirst<TutorialHand>()->GetNode().LocalScale().x, sign);
        EndStep();
    }
}

// A hand that would reach past a side of the screen comes from the other side.
TEST_F(Tutorials, TheHandStaysOnScreenBesideASide) {
    Node& target = Kit::Box(canvas, "Target", {200, 200});
    TutorialHand& hand = TutorialHand::Build(canvas.AddChild("Hand"));
    const Rect view = Camera::MainView();
    struct Case {
        float share;
        bool mirrored;
        float sign;
    };
    // In the middle the hand obeys the request. At 0.05 of the width a mirrored hand turns back to
    // 1, and at 0.95 a plain one turns to -1. One hand serves all the cases, so each call must
    // work out the side afresh.
    for (const Case& at : {Case{0.05f, true, 1}, Case{0.05f, false, 1}, Case{0.5f, true, -1}, Case{0.5f, false, 1},
                           Case{0.95f, true, -1}, Case{0.95f, false, -1}}) {
        target.SetPosition(Vec3(view.x + view.width * at.share, view.Center().y, 0));
        hand.PointAt(&target, at.mirrored);
        RunFrames();
        EXPECT_EQ(hand.GetNode().LocalScale().x, at.sign) << at.share << (at.mirrored ? " mirrored" : "");
    }
}

TEST_F(Tutorials, TheHandTapsAtTheEyesRateAndFollowsAMovingTargetEveryFrame) {
    Node& target = Kit::Box(canvas, "Target", {200, 200});
    TutorialHand& hand = TutorialHand::Build(canvas.AddChild("Hand"));
    hand.PointAt(&target);
    const Node& finger = *hand.GetNode().FindChild("Picture");
    const Image& ring = *hand.GetNode().FindChild("Ring")->Get<Image>();
    // These values are relative to the hand, so following the target does not count as a new pose.
    const auto pose = [&] { return std::tuple(finger.AnchoredPosition(), ring.GetNode().LocalScale(), ring.Alpha()); };
    auto last = pose();
    int poses = 0;
    float closest = glm::length(finger.AnchoredPosition());
    for (int frame = 0; frame < 60; ++frame) {
        target.SetAnchoredPosition({float(frame), 0});
        RunFrames();
        EXPECT_EQ(hand.GetNode().Position(), target.TransformPoint(Vec3(target.LocalRect().Center(), 0))) << frame;
        // Adds 1 when the pose differs from the previous frame's and 0 when it was held.
        poses += pose() != last;
        last = pose();
        closest = std::min(closest, glm::length(finger.AnchoredPosition()));
    }
    // A second at sixty frames a second; the frames between its poses leave the hand as it was.
    EXPECT_EQ(poses, int(Kit::kEyePoses));
    // Pressed: the fingertip on the target.
    EXPECT_LT(closest, 0.01f);
}

TEST_F(Tutorials, AStepThatCannotBeSetUpStopsThemAll) {
    // The first step is a default one that a tap ends. The second asks for a click but names no
    // button, so reaching it logs a single failure and also drops the sequence queued behind it.
    Manager().StartCanvasTutorial({{}, {.progressConditionType = TutorialStepType::ManualClick}});
    Manager().StartCanvasTutorial(Named("dropped"));
    EndStep();
    EXPECT_EQ(Log::FailureCount(), 1);
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_TRUE(started.empty());
}

TEST_F(LevelPlay, ATutorialStepCanWaitForAnActionOfTheLevel) {
    Start(Shelves({{{1, 1, 1}}}));
    auto& manager = TutorialManager::Instance();
    manager.StartGameplayTutorial({{.progressConditionType = TutorialStepType::GameActionType,
                                    .endingGameActionTypes = {GameActionType::LevelEnded}}});
    // This action is not in the step's list, so the handler stays. The listed one ends the only
    // step, and with it the sequence.
    Request(GameActionType::AdsBannerChanged);
    EXPECT_NE(manager.ActiveTutorialHandler(), nullptr);
    Request(GameActionType::LevelEnded);
    EXPECT_EQ(manager.ActiveTutorialHandler(), nullptr);
}

}  // namespace
}  // namespace Game
