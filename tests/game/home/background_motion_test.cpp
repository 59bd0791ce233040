#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/home/effects/move_ui_background.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Game {
namespace {

using namespace Testing;

TEST(BackgroundMotion, DriftsTowardItsTargetAtItsSpeedAndStopsWithTime) {
    Engine::Node& root = Engine::Node::Create("Root");
    Engine::Node& picture = root.AddChild("Picture");
    auto& drift = root.Add<MoveUIBackground>();
    drift.background = picture;
    RunFrames(1);
    const Engine::Vec2 target = drift.TargetPosition();
    EXPECT_LE(std::abs(target.x), 500);
    EXPECT_LE(std::abs(target.y), 500);

    RunSeconds(1);
    const float moved = glm::length(picture.AnchoredPosition());
    EXPECT_NEAR(moved, 25, 1);

    // What passed before the stop is still moved at its next pose.
    Engine::Time::SetScale(0);
    RunSeconds(0.1);
    const Engine::Vec2 stopped = picture.AnchoredPosition();
    RunSeconds(1);
    EXPECT_EQ(picture.AnchoredPosition(), stopped);
    Engine::Time::SetScale(1);
}

// Each move repaints all that the picture covers: between its poses, frames show nothing new.
TEST(BackgroundMotion, MovesOnlyAsOftenAsItPosesAndNeverPastItsTarget) {
    Engine::Node& root = Engine::Node::Create("Root");
    Engine::Node& picture = root.AddChild("Picture");
    auto& drift = root.Add<MoveUIBackground>();
    drift.background = picture;
    drift.poses = 12;
    drift.moveSpeed = 12;
    drift.moveRange = 0.5f;
    RunFrames(1);
    int moves = 0;
    Engine::Vec2 last = picture.AnchoredPosition();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        if (picture.AnchoredPosition() != last) ++moves;
        last = picture.AnchoredPosition();
        // A pose that would go a pixel stops at a target closer than that.
        EXPECT_LE(std::abs(last.x), 0.5f + 1e-4f);
        EXPECT_LE(std::abs(last.y), 0.5f + 1e-4f);
    }
    EXPECT_GE(moves, 11);
    EXPECT_LE(moves, 13);
}

TEST(BackgroundMotion, WithoutABackgroundItSaysSoOnceAndMovesNothing) {
    LogCapture log;
    Engine::Node& root = Engine::Node::Create("Root");
    root.Add<MoveUIBackground>();
    RunSeconds(1);
    EXPECT_EQ(log.Count("background rectangle is not assigned"), 1);
}

}  // namespace
}  // namespace Game
