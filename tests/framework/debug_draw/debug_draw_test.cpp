/*
 * Checks the debug drawing helpers by reading back the lines and cubes that the engine's two
 * recorders, debug lines and gizmos, have stored. Tests draw, then compare segment counts, end
 * points or colours. The recorders are shared by the whole program, so what one check leaves
 * behind would be counted by the next unless it is cleared.
 */
#include "engine/render/debug_draw.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/obstacles.h"
#include "engine/storage/preferences.h"
#include "framework/debug_draw/field_of_view.h"
#include "framework/debug_draw/gizmo_shapes.h"
#include "framework/debug_draw/grids.h"
#include "framework/debug_draw/line_shapes.h"
#include "framework/debug_draw/method_listing.h"
#include "framework/debug_draw/outlines.h"

namespace Quendel::DebugDraw {
namespace {

namespace Lines = Engine::DebugLines;
namespace Gizmos = Engine::Gizmos;

constexpr Vec3 kOrigin{0, 0, 0};
constexpr Vec3 kTop{0, 4, 0};

// Adds up both recorders, so a caller need not know which one a shape draws to, and empties them
// for the next check.
size_t TakeLineCount() {
    const size_t count = Lines::Recorded().size() + Gizmos::RecordedLines().size();
    Lines::Clear();
    Gizmos::Clear();
    return count;
}

TEST(DebugDraw, ShapesHaveFixedSegmentCounts) {
    // Lambdas without captures convert to plain function pointers, which keeps the table simple. A
    // null node draws nothing.
    const std::pair<void (*)(), size_t> cases[] = {
        {[] { DrawCircle(kOrigin, 2); }, 91},
        {[] { DrawWireSphere(kOrigin); }, 108},
        {[] { DrawCylinder(kOrigin, kTop); }, 281},
        {[] { DrawGizmosArrow(kOrigin, kTop); }, 187},
        {[] { DrawGizmosCapsule(kOrigin, kTop); }, 386},
        {[] { DrawLocalCube(Mat4(1), Vec3(1)); }, 12},
        {[] { DrawLocalCube(nullptr, Vec3(1)); }, 0},
        {[] { Editor::DrawGridLines(kOrigin, 3, 2, 1); }, 5},
        {[] { DrawPathGizmos(std::array{kOrigin, kTop}, {}, true); }, 1},
    };
    for (const auto& [draw, segments] : cases) {
        draw();
        EXPECT_EQ(TakeLineCount(), segments);
    }
}

TEST(DebugDraw, RoundShapesLieOnTheirSurfaces) {
    DrawCapsule(kOrigin, kTop);
    for (const auto& line : Lines::Recorded()) {
        // The capsule is 4 high with radius 1, so its axis runs from y = 1 to y = 3. Clamping y
        // finds the nearest point on that axis, which must be 1 away on the sides and on both
        // caps.
        EXPECT_NEAR(glm::distance(line.from, Vec3(0, std::clamp(line.from.y, 1.0f, 3.0f), 0)), 1, 1e-4);
    }
    Lines::Clear();
    DrawCone(kOrigin);
    for (const auto& line : Lines::Recorded()) {
        // Radius equals height at the end of each line, so the cone opens at 45 degrees from its
        // tip at the origin.
        EXPECT_NEAR(std::hypot(line.to.x, line.to.z), line.to.y, 1e-4);
    }
    EXPECT_NEAR(Lines::Recorded().front().to.y, 1, 1e-4);
}

TEST(DebugDraw, GridsMarkTheirCells) {
    Editor::DrawGridLinesGizmos(Vec2(0), 2.5f, 1, Vec2(1), 0.1f, 0.1f);
    // Cubes are read first because TakeLineCount clears the gizmo recorder.
    EXPECT_EQ(Gizmos::RecordedCubes().size(), 6 + 3);
    EXPECT_EQ(TakeLineCount(), 3 + 2);

    Gizmos::SetCurrentColor(Color::Red());
    Editor::DrawGridIsometricGizmos(Vec2(0), 1, 1, {2, 1}, false, Color::Clear(), 2);
    EXPECT_EQ(Gizmos::RecordedLines().front().to, Vec3(1, 2.5f, 0));
    EXPECT_EQ(Gizmos::RecordedLines().back().color, Color::Black());
    // Drawing leaves the current colour at white and does not bring back the red set before, so a
    // caller that goes on drawing must set its own again.
    EXPECT_EQ(Gizmos::CurrentColor(), Color::White());
}

TEST(DebugDraw, TheSwitchGatesAndIsRemembered) {
    const std::array triangle{kOrigin, kTop, Vec3(1)};
    Editor::DrawLines(triangle, Color::Red());
    EXPECT_EQ(TakeLineCount(), 0);

    int changes = 0;
    OnEnabled().Add([&] { ++changes; });
    SetEnabled(true);
    SetEnabled(true);
    // Setting the same value twice notifies listeners once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Engine::Prefs::GetInt("EnabledDebugDraw"), 1);
    Editor::DrawLines(triangle, Color::Red());
    // Three points give three lines, so the outline is closed.
    EXPECT_EQ(TakeLineCount(), 3);

    int evaluated = 0;
    // Outside editor builds the macro does not evaluate its arguments, so they must not carry side
    // effects the program needs.
    DEBUG_DRAW(DrawLine(kOrigin, Vec3(++evaluated), Color::Red()));
    EXPECT_EQ(evaluated, kEditorBuild ? 1 : 0);
}

TEST(DebugDraw, TheFanSpreadsRoundTheHeadingAndStopsAtObstacles) {
    SetEnabled(true);
    Engine::Node& guard = Engine::Node::Create("Guard");
    guard.SetLocalEulerAngles({0, 30, 0});
    // Only rays pointing almost straight along +x are blocked. The hit is the direction itself, a
    // point one unit from the origin.
    Engine::Obstacles::Install(
        [](const auto& ray) { return ray.direction.x > 0.999f ? std::optional(ray.direction) : std::nullopt; });
    FOVInfo fov{.root = guard, .viewAngle = 90, .range = 10, .directionAngle = 15};
    Editor::DrawFOV(fov);
    // The heading is 30 + 15 = 45 degrees, so a 90 degree view runs from 0, along +z, to 90, along
    // +x, where the obstacle cuts the last line to length 1.
    EXPECT_NEAR(Lines::Recorded().front().to.z, 10, 1e-3);
    EXPECT_NEAR(Lines::Recorded().back().to.x, 1, 1e-3);
    EXPECT_EQ(TakeLineCount(), 19);

    fov.viewAngle = 4;
    Editor::DrawFOV(fov);
    // A 4 degree view leaves a single line along the heading, ending at x = 10 * sin(45) =
    // sqrt(50).
    EXPECT_NEAR(Lines::Recorded().front().to.x, std::sqrt(50.0f), 1e-3);
    EXPECT_EQ(TakeLineCount(), 1);
}

struct Door {
    void Open() {}
    bool Knock(int) const { return false; }
    // The listing knows the methods named here, so a new method has to be added to appear in it.
    BOOST_DESCRIBE_CLASS(Door, (), (Open, Knock), (), ())
};

TEST(DebugDraw, ListsDescribedMethods) {
    EXPECT_EQ(MethodsOfObject(Door()), "Open\nKnock\n");
    EXPECT_NE(MethodsOfType<Door>(true).find("(int) const\n"), std::string::npos);
    EXPECT_EQ(MethodsOfType<int>(), "");
}

}  // namespace
}  // namespace Quendel::DebugDraw
