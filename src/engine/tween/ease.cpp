#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine {
namespace {

// The families in the order of Ease, which lists three forms of each.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

float BounceOut(float t) {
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
    if (t == 0 || t == 1) return t;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (ease == Ease::Linear) return t;
    const auto family = Family((int(ease) - 1) / 3);
    switch (Form((int(ease) - 1) % 3)) {
        case Form::In: return EaseIn(family, t, overshoot);
        case Form::Out: return 1 - EaseIn(family, 1 - t, overshoot);
        case Form::InOut: break;
    }
    // Each half covers half the distance, so it needs more overshoot to look the same.
    overshoot *= 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace Engine
