/*
 * Drives a joystick with simulated fingers on a test canvas and checks when it shows, how far its
 * thumb goes and what it reports. The fixture builds a touch area and a stick with a thumb, and
 * collects the reported directions in a vector, which the first test clears to look at one stretch
 * of time.
 */
#include "framework/ui/joystick/joystick.h"

#include <gmock/gmock.h>

#include "engine/ui/canvas_fixture.h"

namespace Quendel {
namespace {

using namespace Engine;
using namespace Testing;

class JoystickTest : public CanvasFixture {
protected:
    JoystickTest() {
        auto& area = Box(root, "Area", {1080, 1920}).Add<JoystickArea>();
        Node& stick = Box(root, "Stick", {100, 100});
        joystick = stick.Add<Joystick>();
        joystick->thumb = Box(stick, "Thumb", {40, 40});
        joystick->onDrag = [this](Vec3 direction) { reports.push_back(direction); };
        area.joystick = joystick;
        RunFrames();
    }

    Ref<Joystick> joystick;
    std::vector<Vec3> reports;
};

TEST_F(JoystickTest, TheThumbStaysWithinItsRadiusAndTheDirectionIsReportedWhileHeld) {
    EXPECT_FALSE(joystick->GetNode().IsActive());
    const Vec2 press = kMiddle + Vec2(-200, 300);
    DragAndHold(press, press + Vec2(120, 0));
    EXPECT_TRUE(joystick->GetNode().IsActive());
    EXPECT_EQ(ScreenPointOf(joystick->GetNode()), press) << "placed where the finger went down";
    // The finger is 120 to the right of the press, but the thumb stops at 50 and the position has
    // length 1.
    EXPECT_EQ(Vec2(joystick->thumb->LocalPosition()), Vec2(50, 0));
    EXPECT_EQ(joystick->Position(), Vec2(1, 0));

    reports.clear();
    RunSeconds(0.5);
    EXPECT_THAT(reports, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(reports, testing::Each(Vec3(1, 0, 0)));

    SendPointer(PointerPhase::Up, press + Vec2(120, 0));
    // Cleared after the release, so that a report made by the release itself does not count.
    reports.clear();
    RunSeconds(0.5);
    EXPECT_THAT(reports, testing::IsEmpty());
    EXPECT_EQ(joystick->Position(), Vec2(0));
    EXPECT_FALSE(joystick->GetNode().IsActive());
}

TEST_F(JoystickTest, ASecondFingerNeitherShowsNorMovesIt) {
    SendPointer(PointerPhase::Down, kMiddle, 1);
    for (int step = 1; step <= 5; ++step)
        SendPointer(PointerPhase::Move, kMiddle + Vec2(30 * step, 0), 1);
    EXPECT_FALSE(joystick->GetNode().IsActive());
    EXPECT_EQ(joystick->Position(), Vec2(0));
    SendPointer(PointerPhase::Up, kMiddle + Vec2(150, 0), 1);
}

}  // namespace
}  // namespace Quendel
