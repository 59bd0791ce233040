/*
 * Turns angles into directions and back, writes names in the forms that tracking and ad placements
 * use, and draws an index by weight. The direction functions meet in ToDirection, which holds the
 * shift from the mathematical zero, pointing right, to the one used here, pointing up. The text
 * functions leave the splitting into words to StringExtensions.
 */
#include "game/common/extensions/game_extensions.h"

#include <cmath>
#include <numeric>

#include "engine/core/random.h"
#include "framework/helpers/color_extension.h"
#include "game/common/extensions/string_extensions.h"

namespace Game::GameExtensions {

namespace Strings = Engine::Strings;
using Engine::Vec2;
using Engine::Vec3;

Vec2 ToDirection(float angle) {
    // With the 90 degrees added, 0 gives (0, 1) and 90 gives (-1, 0).
    const float radians = (angle + COORDINATE_AXES_OFFSET_DEGREES) * Engine::kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

Vec2 RotateByDeflectionAngle(Vec2 direction, float deflectionAngle) {
    // The inverse of ToDirection: (-1, 0) gives 90. The length of the direction is lost here,
    // which is why the result is a unit vector.
    const float angle = direction == Vec2(0) ? 0 : std::atan2(-direction.x, direction.y) * Engine::kRadToDeg;
    return ToDirection(angle + deflectionAngle);
}

Vec3 ChangeDirection(Vec3 origin, Vec3 direction) {
    const float length = glm::length(direction);
    // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that. A
    // direction of almost no length counts as no turn.
    const float angle = length < 1e-15f ? 0 : std::acos(std::clamp(direction.z / length, -1.0f, 1.0f));
    // acos does not tell left from right, so the sign of x does: (1, 0, 0) turns by 90 degrees and
    // (-1, 0, 0) by -90.
    return glm::angleAxis(direction.x >= 0 ? angle : -angle, Vec3(0, 1, 0)) * origin;
}

Engine::Quat ToQuaternion(Vec2 direction, float offsetDegree) {
    // With the default offset, a direction straight up gives no rotation: 90 - 90 = 0.
    return Engine::FromEuler({0, 0, std::atan2(direction.y, direction.x) * Engine::kRadToDeg - offsetDegree});
}

std::string ToColorString(std::string_view text, Engine::Color color) {
    return Engine::Format("<color=#{0}>{1}</color>", Quendel::ColorExtension::ToRGBAHexString(color), text);
}

std::string ToTrackingFormat(const Engine::FormatArg& value) {
    return StringExtensions::ToSnakeCase(value.ToString());
}

std::string ToIronSourcePlacementFormat(const Engine::FormatArg& value) {
    const std::string words = StringExtensions::SeparateWords(value.ToString());
    // Only the first character is raised, as SeparateWords keeps the case of the rest.
    return Strings::ToUpper(Strings::Substring(words, 0, 1)) + Strings::Substring(words, 1);
}

std::string ToLowercaseFormat(const Engine::FormatArg& value) {
    return Strings::ToLower(value.ToString());
}

std::string ToUppercaseFormat(const Engine::FormatArg& value) {
    return Strings::ToUpper(value.ToString());
}

int ChooseRandomItem(std::span<const float> weights) {
    const double draw = Engine::Random::Unseeded().NextDouble();
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    float reached = 0;
    // The check on the total avoids dividing by zero.
    for (size_t i = 0; i < weights.size() && total != 0; ++i) {
        reached += weights[i] / total;
        // Weights 1 and 3 reach 0.25 and then 1, so a draw of 0.5 picks index 1. A weight of zero
        // does not move `reached`, so its index is not picked.
        if (draw < reached) return int(i);
    }
    return -1;
}

}  // namespace Game::GameExtensions
