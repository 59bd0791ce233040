/*
 * Works out the easing curves that need library calls or branches, each in its In form.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine::Detail {
namespace {

float BounceOut(float t) {
    // Since 2.75 squared is 7.5625, each arc meets the next at 1: at t = 1/2.75 the second gives
    // 0.25 + 0.75.
    const auto arc = [t](float centre, float floor) {
        const float u = t - centre / 2.75f;
        return 7.5625f * u * u + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float ElasticIn(float t) {
    constexpr float kPeriod = 0.3f;
    // The formula would give about -0.0005 at 0.
    if (t == 0 || t == 1) return t;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

}  // namespace

float CurvedEaseIn(EaseFamily family, float t) {
    switch (family) {
        case EaseFamily::Sine: return 1 - std::cos(t * kPi / 2);
        case EaseFamily::Expo: return std::exp2(10 * (t - 1));
        // Needs t within -1 to 1, or the root is NaN.
        case EaseFamily::Circ: return 1 - std::sqrt(1 - t * t);
        case EaseFamily::Elastic: return ElasticIn(t);
        case EaseFamily::Bounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}  // namespace Engine::Detail
