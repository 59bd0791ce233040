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

// `t` is not clamped. The Expo curves miss one end by a thousandth.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace Engine
