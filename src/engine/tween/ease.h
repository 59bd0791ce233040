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

// The families in the order of Ease, which lists an In, an Out and an InOut form of each.
enum class EaseFamily : uint8_t { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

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

[[gnu::always_inline]] inline float EaseOut(EaseFamily family, float t, float overshoot) {
    return 1 - EaseIn(family, 1 - t, overshoot);
}

[[gnu::always_inline]] inline float EaseInOut(EaseFamily family, float t, float overshoot) {
    // Each half covers half the distance, so it needs more overshoot to look the same.
    overshoot *= 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace Detail

// `t` is not clamped. The Expo curves miss one end by a thousandth.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot) {
    using namespace Detail;
    using enum EaseFamily;
    // A case for each ease, so that a pass over many tweens comes to its curve in one jump.
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return EaseIn(Sine, t, overshoot);
        case Ease::OutSine: return EaseOut(Sine, t, overshoot);
        case Ease::InOutSine: return EaseInOut(Sine, t, overshoot);
        case Ease::InQuad: return EaseIn(Quad, t, overshoot);
        case Ease::OutQuad: return EaseOut(Quad, t, overshoot);
        case Ease::InOutQuad: return EaseInOut(Quad, t, overshoot);
        case Ease::InCubic: return EaseIn(Cubic, t, overshoot);
        case Ease::OutCubic: return EaseOut(Cubic, t, overshoot);
        case Ease::InOutCubic: return EaseInOut(Cubic, t, overshoot);
        case Ease::InQuart: return EaseIn(Quart, t, overshoot);
        case Ease::OutQuart: return EaseOut(Quart, t, overshoot);
        case Ease::InOutQuart: return EaseInOut(Quart, t, overshoot);
        case Ease::InQuint: return EaseIn(Quint, t, overshoot);
        case Ease::OutQuint: return EaseOut(Quint, t, overshoot);
        case Ease::InOutQuint: return EaseInOut(Quint, t, overshoot);
        case Ease::InExpo: return EaseIn(Expo, t, overshoot);
        case Ease::OutExpo: return EaseOut(Expo, t, overshoot);
        case Ease::InOutExpo: return EaseInOut(Expo, t, overshoot);
        case Ease::InCirc: return EaseIn(Circ, t, overshoot);
        case Ease::OutCirc: return EaseOut(Circ, t, overshoot);
        case Ease::InOutCirc: return EaseInOut(Circ, t, overshoot);
        case Ease::InElastic: return EaseIn(Elastic, t, overshoot);
        case Ease::OutElastic: return EaseOut(Elastic, t, overshoot);
        case Ease::InOutElastic: return EaseInOut(Elastic, t, overshoot);
        case Ease::InBack: return EaseIn(Back, t, overshoot);
        case Ease::OutBack: return EaseOut(Back, t, overshoot);
        case Ease::InOutBack: return EaseInOut(Back, t, overshoot);
        case Ease::InBounce: return EaseIn(Bounce, t, overshoot);
        case Ease::OutBounce: return EaseOut(Bounce, t, overshoot);
        case Ease::InOutBounce: return EaseInOut(Bounce, t, overshoot);
    }
    return t;
}

}  // namespace Engine
