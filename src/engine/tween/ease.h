// The standard easing curves.
#pragma once

#include <cstdint>

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back curves overshoot: by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

namespace Detail {

// The families in the order of Ease, which lists three forms of each.
enum class EaseFamily : uint8_t { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class EaseForm : uint8_t { In, Out, InOut };

// The In form of the families that call the maths library or branch within: Sine, Expo, Circ, Elastic and Bounce.
float CurvedEaseIn(EaseFamily family, float t);

// The In form of a family. The powers and Back are worked out in place: a pass over many tweens evaluates one for each
// of them, and a call would stand between each tween's time and its value.
[[gnu::always_inline]] inline float EaseIn(EaseFamily family, float t, float overshoot) {
    switch (family) {
        case EaseFamily::Quad: return t * t;
        case EaseFamily::Cubic: return t * t * t;
        case EaseFamily::Quart: return t * t * t * t;
        case EaseFamily::Quint: return t * t * t * t * t;
        case EaseFamily::Back: return t * t * ((overshoot + 1) * t - overshoot);
        default: return CurvedEaseIn(family, t);
    }
}

}  // namespace Detail

// `t` is not clamped. The Expo curves miss one end by a thousandth.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot) {
    using Detail::EaseIn;
    if (ease == Ease::Linear) return t;
    const auto family = Detail::EaseFamily((int(ease) - 1) / 3);
    switch (Detail::EaseForm((int(ease) - 1) % 3)) {
        case Detail::EaseForm::In: return EaseIn(family, t, overshoot);
        case Detail::EaseForm::Out: return 1 - EaseIn(family, 1 - t, overshoot);
        case Detail::EaseForm::InOut: break;
    }
    // Each half covers half the distance, so it needs more overshoot to look the same.
    overshoot *= 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace Engine
