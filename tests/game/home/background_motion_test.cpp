#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/home/effects/move_ui_background.h"
#include "game/home/effects/rotate_2d.h"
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
    auto& spin = picture.Add<Rotate2D>();
    RunFrames(1);
    const Engine::Vec2 target = drift.TargetPosition();
    EXPECT_LE(std::abs(target.x), 500);
    EXPECT_LE(std::abs(target.y), 500);

    RunSeconds(1);
    const float moved = glm::length(picture.AnchoredPosition());
    EXPECT_NEAR(moved, 25, 1);
    EXPECT_NEAR(std::abs(picture.LocalEulerAngles().z), 100, 2);

    Engine::Time::SetScale(0);
    const Engine::Vec2 stopped = picture.AnchoredPosition();
    const float angle = picture.LocalEulerAngles().z;
    RunSeconds(1);
    EXPECT_EQ(picture.AnchoredPosition(), stopped);
    EXPECT_FLOAT_EQ(picture.LocalEulerAngles().z, angle);
    Engine::Time::SetScale(1);
    (void)spin;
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
