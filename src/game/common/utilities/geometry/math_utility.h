// A weighted pick, Bézier curves and evenly scattered points. Chance comes from the game's shared generator.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Game::MathUtility {

// Needs at least one weight, and none negative.
int RandomChoiceFollowingDistribution(std::span<const float> probabilities);

// `t` is clamped.
inline Engine::Vec2 Bezier(Engine::Vec2 a, Engine::Vec2 b, float t) {
    return Engine::Lerp(a, b, t);
}
inline Engine::Vec2 Bezier(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, float t) {
    return Bezier(Bezier(a, b, t), Bezier(b, c, t), t);
}
inline Engine::Vec2 Bezier(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Vec2 d, float t) {
    return Bezier(Bezier(a, b, c, t), Bezier(b, c, d, t), t);
}

// Points at least `objectRadius` apart, from (0, 0) up to the region's size; for the circle, up to its diameter.
std::vector<Engine::Vec2> GetPointsInRegion(float objectRadius, Engine::Vec2 regionSize);
std::vector<Engine::Vec2> GetPointsInCirce(float circleRadius, float objectRadius);

}  // namespace Game::MathUtility
