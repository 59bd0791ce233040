// Directions, the text forms of analytics and ad placements, and weighted chance. Angles are in degrees from straight
// up, anticlockwise.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace Game::GameExtensions {

inline constexpr float COORDINATE_AXES_OFFSET_DEGREES = 90;

Engine::Vec2 ToDirection(float angle);
// A unit vector; a zero direction counts as up.
Engine::Vec2 RotateByDeflectionAngle(Engine::Vec2 direction, float deflectionAngle);
// Turns `origin` about the vertical axis, by the angle between forward and `direction`.
Engine::Vec3 ChangeDirection(Engine::Vec3 origin, Engine::Vec3 direction);
Engine::Quat ToQuaternion(Engine::Vec2 direction, float offsetDegree = COORDINATE_AXES_OFFSET_DEGREES);

// Wraps the text in a rich-text colour tag.
std::string ToColorString(std::string_view text, Engine::Color color);

// These take a text or an enumeration's value. "Level10Win" is tracked as "level_10_win" and placed as "Level_10_Win".
std::string ToTrackingFormat(const Engine::FormatArg& value);
std::string ToIronSourcePlacementFormat(const Engine::FormatArg& value);
std::string ToLowercaseFormat(const Engine::FormatArg& value);
std::string ToUppercaseFormat(const Engine::FormatArg& value);

template <class T>
std::vector<T> EnsureArrayLength(std::vector<T> array, size_t length, const T& fillValue = {}) {
    array.resize(length, fillValue);
    return array;
}

// An index by weight, or -1 when the weights add up to nothing (and, rarely, when rounding leaves the shares short of
// the draw). It leaves the game's shared generator alone.
int ChooseRandomItem(std::span<const float> weights);

}  // namespace Game::GameExtensions
