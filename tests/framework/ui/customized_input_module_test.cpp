/*
 * Checks when the customized input module can be reached through its static accessor and which
 * node it reports under the mouse and under each finger.
 */
#include "framework/ui/customized_input_module.h"

#include "engine/ui/canvas_fixture.h"
#include "support/log_capture.h"

namespace Halvern::Features {
namespace {

using namespace Engine;
using namespace Testing;

class CustomizedInputModuleTest : public CanvasFixture {};

TEST_F(CustomizedInputModuleTest, IsFoundOnlyWhenItIsTheCurrentModuleAndTellsWhatEachPointerHit) {
    LogCapture log;
    Node& events = Node::Create("EventSystem");
    // An ordinary input module is present but does not count, so the accessor returns null and
    // logs.
    events.Add<InputModule>();
    EXPECT_EQ(CustomizedInputModule::Instance(), nullptr);
    EXPECT_EQ(CustomizedInputModule::Instance(), nullptr);
    EXPECT_EQ(log.Count("Missing CustomizedInputModule."), 2) << "at every access";

    auto& module = events.Add<CustomizedInputModule>();
    EXPECT_EQ(CustomizedInputModule::Instance(), &module);
    Node& box = Box(root, "Box", Vec2(200));
    EXPECT_EQ(module.ObjectUnderPointer(PointerInput::kMouse), nullptr) << "no event yet";
    Tap(box);
    // The mouse keeps the box from the tap while finger 0 goes down beside it, so pointers are
    // tracked separately. Finger 1 has sent nothing and gives null.
    SendPointer(PointerPhase::Down, {50, 50}, 0);
    EXPECT_EQ(module.ObjectUnderPointer(PointerInput::kMouse), &box);
    EXPECT_EQ(module.ObjectUnderPointer(0), nullptr) << "the finger is over nothing";
    EXPECT_EQ(module.ObjectUnderPointer(1), nullptr);

    // Destroying the node must also clear the accessor, or it would return a dangling module.
    events.DestroyNow();
    log.Clear();
    EXPECT_EQ(CustomizedInputModule::Instance(), nullptr);
    EXPECT_EQ(log.Count("Missing CustomizedInputModule."), 1);
}

}  // namespace
}  // namespace Halvern::Features
