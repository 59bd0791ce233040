/*
 * Reshapes values with stateless easing formulas and moves a value toward a target step by step.
 * The damping forms all end in the six-argument SmoothDamp; the others only supply the frame time
 * or a nearer angle. `velocity` is the only state between steps, so the caller must keep it and
 * pass it back.
 */
#include "framework/numbers/math/smoothing.h"

#include <cmath>

#include "engine/core/time.h"
#include "framework/numbers/math/angles.h"
#include "framework/numbers/math/comparison.h"

namespace Dravik::Math {
namespace {

constexpr float kShortestSmoothTime = 0.0001f;

}  // namespace

// The slope is 0 at both ends, and 0.25 gives 0.15625. Input outside 0..1 is not clamped.
float Smooth01(float x) {
    return x * x * (3 - 2 * x);
}

float Smoother01(float x) {
    return x * x * x * (x * (6 * x - 15) + 10);
}

float SmoothCos01(float x) {
    return 0.5f - std::cos(PI * x) / 2;
}

float Gamma(float value, float absmax, float gamma) {
    const float magnitude = Abs(value);
    // The curve meets this unchanged part at `absmax`. With `absmax` 1 and `gamma` 2, -0.5 gives
    // -0.25.
    if (magnitude > absmax) return value;
    return std::copysign(std::pow(magnitude / absmax, gamma) * absmax, value);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps the division below finite for a time of 0.
    smoothTime = Max(kShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).

    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float push = (velocity + omega * change) * deltaTime;
    // From rest at 0 toward 10, with a smooth time of 1 and a step of 0.1, `decay` is about 0.819
    // and `push` -2, so this gives about 0.17.
    const float output = current - change + (change + push) * decay;

    const bool overshot = (target - current > 0) == (output > target);
    velocity = overshot ? 0 : (velocity - omega * push) * decay;
    return overshot ? target : output;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Engine::Time::Delta());
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // The target is rebased next to `current`, so the result is not brought back into one turn.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDampAngle(current, target, velocity, smoothTime, maxSpeed, Engine::Time::Delta());
}

}  // namespace Dravik::Math
