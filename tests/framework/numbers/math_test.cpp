/*
 * Checks the maths helpers with small worked values, mostly at their edges: ties, NaN, empty
 * ranges, negative indexes and angles whose shorter way runs backwards. The last test follows
 * SmoothDamp over many frames, where the velocity it writes back feeds the next call.
 */
#include <array>
#include <climits>

#include <gtest/gtest.h>

#include "framework/numbers/math/angles.h"
#include "framework/numbers/math/comparison.h"
#include "framework/numbers/math/interpolation.h"
#include "framework/numbers/math/powers.h"
#include "framework/numbers/math/rounding.h"
#include "framework/numbers/math/smoothing.h"
#include "framework/numbers/math/trigonometry.h"
#include "framework/numbers/math/wrapping.h"

namespace Dravik::Math {
namespace {

using Engine::Vec2;
using Engine::Vec3;

TEST(Maths, RoundsAndLimitsEachComponent) {
    EXPECT_EQ(Round(Vec3(2.5f, -3.5f, 2.6f)), Vec3(2, -4, 3));
    // Rounds to multiples of 2 with ties to even: 7 / 2 = 3.5 becomes 4, hence 8, and 5 / 2 = 2.5
    // becomes 2, hence 4.
    EXPECT_EQ(Round(Vec2(7, 5), 2), Vec2(8, 4));
    EXPECT_EQ(FloorToInt(Vec2(-0.5f, Infinity)), glm::ivec2(-1, INT_MAX));
    EXPECT_EQ(Clamp(Vec2(-3, 9), Vec2(0), Vec2(5)), Vec2(0, 5));
    EXPECT_EQ(Abs(INT_MIN), INT_MIN);
    EXPECT_TRUE(Approximately(Sqrt(Vec2(1e12f, 4)), Vec2(1000000.5f, 2)));
    EXPECT_FALSE(Approximately(Vec2(1, 0), Vec2(1, 1e-30f)));
}

TEST(Maths, ExtremesTreatNaNAndEmptinessByRule) {
    const std::array values{NAN, 1.0f, NAN, 3.0f, 2.0f};
    EXPECT_TRUE(std::isnan(Min(values)));
    EXPECT_EQ(Max(values), 3);
    EXPECT_EQ(Min(std::span<const int>()), INT_MAX);
    EXPECT_EQ(Min(4, 2, 3, 1), 1);
    EXPECT_EQ(Max(Vec3(1, 5, 2)), 5);
}

TEST(Maths, Wraps) {
    EXPECT_EQ(Wrap(-1, 5), 4);
    EXPECT_EQ(Wrap(1, 5, 2), 4);
    EXPECT_EQ(Wrap(7.5, 5.0, 2.0), 4.5);
    // The plain C++ remainder of INT_MIN and -1 overflows, so this pair needs its own answer.
    EXPECT_EQ(Wrap(INT_MIN, -1), 0);
    EXPECT_THROW(Wrap(3, 0), std::domain_error);
    EXPECT_EQ(WrapIndex(WrapMode::Clamp, 9, 5), 4);
    EXPECT_EQ(WrapIndex(WrapMode::Loop, -6, 5), 4);
    // The indexes run 0 1 2 3 4 3 2 1, a period of 2 * (5 - 1) = 8. A length of 1 would make that
    // period 0, so it has to be handled apart.
    EXPECT_EQ(WrapIndex(WrapMode::PingPong, 6, 5), 2);
    EXPECT_EQ(WrapIndex(WrapMode::PingPong, 6, 1), 0);
    EXPECT_EQ(Wrap(WrapMode::PingPong, 6, 5, 1), 4);
    EXPECT_EQ(Wrap(WrapMode::PingPong, 5.5f, 5.0f, 1.0f), 2);
}

TEST(Maths, AnglesAndInterpolation) {
    EXPECT_NEAR(DeltaAngle(0, THREE_PI_2), -PI_2, 1e-5);
    EXPECT_NEAR(LerpAngle(0, THREE_PI_2, 0.5f), -PI_4, 1e-5);
    EXPECT_NEAR(InverseLerpAngle(0, THREE_PI_2, -PI_8), 0.25, 1e-5);
    EXPECT_EQ(NormalizeAngle(190, false), -170);
    EXPECT_EQ(ClampIn360(-10, false), 350);
    // The factor 2 goes on past the target: the quarter turn becomes a half turn, and the length
    // runs from 1 through 2 to 3.
    EXPECT_NEAR(SlerpClamped({1, 0}, {0, 2}, 2).x, -3, 1e-5);
    // The form a + (b - a) * t would give 0 here, as the 1 is lost beside 1e20.
    EXPECT_EQ(Lerp(1e20f, 1, 1), 1);
    EXPECT_EQ(Remap(Engine::Rect{0, 0, 2, 2}, Engine::Rect{10, 10, 4, 8}, Vec2(1, 3)), Vec2(12, 22));
    EXPECT_EQ(RemapClamped(Engine::Rect{0, 0, 2, 2}, Engine::Rect{10, 10, 4, 8}, Vec2(1, 3)), Vec2(12, 18));
    EXPECT_EQ(RemapClamped(0, 4, 0, 1, 6), 1);
    Vec2 mirrored(1, 2);
    Mirror(&mirrored, {2, 0});
    EXPECT_EQ(mirrored, Mirror(Vec2(1, 2), {2, 0}));
    EXPECT_EQ(mirrored, Vec2(1, -2));
}

TEST(Maths, SmoothDampArrivesWithoutOvershootOrSpeeding) {
    float position = 0;
    float velocity = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const float next = SmoothDamp(position, 10, velocity, 0.2f, 5, 0.02f);
        ASSERT_LE(next, 10);
        // At a top speed of 5, a step of 0.02 covers at most 0.1; the factor 1.01 leaves room for
        // float error.
        ASSERT_LE(next - position, 5 * 0.02f * 1.01f);
        position = next;
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

}  // namespace
}  // namespace Dravik::Math
