// Easing curves on 0..1 and critically damped following.
#pragma once

namespace Dravik::Math {

float Smooth01(float x);
float Smoother01(float x);
float SmoothCos01(float x);
// Bends magnitudes up to `absmax` by a power and keeps the sign.
float Gamma(float value, float absmax, float gamma);

// One step toward `target`, which it never overshoots. The forms without `deltaTime` use the last frame's time.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed);
// In radians, by the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed);

}  // namespace Dravik::Math
