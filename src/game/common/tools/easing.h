// Curves from `start` to `end` as `value` goes from 0 to 1. Only Linear and Spring clamp it.
#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Game::Easing {

inline float Linear(float start, float end, float value) {
    return Engine::Lerp(start, end, value);
}

// The sine swings, the power fades the swing out, and the last factor falls from 2.2 to 1. At 0
// the result is exactly start and at 1 exactly end, but at 0.5 the weight is already about 1.05,
// slightly past the end.
inline float Spring(float start, float end, float value) {
    // Without the clamp, a value above 1 would raise a negative base to a fractional power below
    // and give NaN.
    const float t = Engine::Clamp01(value);
    const float swing = std::sin(t * Engine::kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return Engine::LerpUnclamped(start, end, (swing + t) * (1 + 1.2f * (1 - t)));
}

// The curve is a template argument, so each name below is a plain function pointer with the same
// signature as Linear and Spring, and they can be swapped for one another.
template <Engine::Ease Curve>
float Along(float start, float end, float value) {
    // Unclamped so that overshoot survives: a curve value of 1.1 between 10 and 20 gives 21.
    return Engine::LerpUnclamped(start, end, Engine::Evaluate(Curve, value));
}

inline constexpr auto EaseInQuad = Along<Engine::Ease::InQuad>;
inline constexpr auto EaseOutQuad = Along<Engine::Ease::OutQuad>;
inline constexpr auto EaseInOutQuad = Along<Engine::Ease::InOutQuad>;
inline constexpr auto EaseInCubic = Along<Engine::Ease::InCubic>;
inline constexpr auto EaseOutCubic = Along<Engine::Ease::OutCubic>;
inline constexpr auto EaseInOutCubic = Along<Engine::Ease::InOutCubic>;
inline constexpr auto EaseInQuart = Along<Engine::Ease::InQuart>;
inline constexpr auto EaseOutQuart = Along<Engine::Ease::OutQuart>;
inline constexpr auto EaseInOutQuart = Along<Engine::Ease::InOutQuart>;
inline constexpr auto EaseInQuint = Along<Engine::Ease::InQuint>;
inline constexpr auto EaseOutQuint = Along<Engine::Ease::OutQuint>;
inline constexpr auto EaseInOutQuint = Along<Engine::Ease::InOutQuint>;
inline constexpr auto EaseInSine = Along<Engine::Ease::InSine>;
inline constexpr auto EaseOutSine = Along<Engine::Ease::OutSine>;
inline constexpr auto EaseInOutSine = Along<Engine::Ease::InOutSine>;
inline constexpr auto EaseInExpo = Along<Engine::Ease::InExpo>;
inline constexpr auto EaseOutExpo = Along<Engine::Ease::OutExpo>;
inline constexpr auto EaseInOutExpo = Along<Engine::Ease::InOutExpo>;
inline constexpr auto EaseInCirc = Along<Engine::Ease::InCirc>;
inline constexpr auto EaseOutCirc = Along<Engine::Ease::OutCirc>;
inline constexpr auto EaseInOutCirc = Along<Engine::Ease::InOutCirc>;
inline constexpr auto EaseInBounce = Along<Engine::Ease::InBounce>;
inline constexpr auto EaseOutBounce = Along<Engine::Ease::OutBounce>;
inline constexpr auto EaseInOutBounce = Along<Engine::Ease::InOutBounce>;
// Back and Elastic curves leave the range between start and end on the way, so a caller that needs
// a bounded result must clamp it.
inline constexpr auto EaseInBack = Along<Engine::Ease::InBack>;
inline constexpr auto EaseOutBack = Along<Engine::Ease::OutBack>;
inline constexpr auto EaseInOutBack = Along<Engine::Ease::InOutBack>;
inline constexpr auto EaseInElastic = Along<Engine::Ease::InElastic>;
inline constexpr auto EaseOutElastic = Along<Engine::Ease::OutElastic>;
inline constexpr auto EaseInOutElastic = Along<Engine::Ease::InOutElastic>;

}  // namespace Game::Easing
