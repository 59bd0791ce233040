// Constants and vector types of the single-precision maths library.
#pragma once

#include <limits>
#include <numbers>

#include "engine/core/math.h"

namespace Dravik::Math {

// Functions of these types apply their scalar rule to each component.
template <glm::length_t N>
using Vector = glm::vec<N, float>;
template <glm::length_t N>
using VectorInt = glm::vec<N, int>;

inline constexpr float PI = Engine::kPi;
inline constexpr float TWO_PI = 2 * PI;
inline constexpr float PI_2 = PI / 2;
inline constexpr float PI_3 = static_cast<float>(std::numbers::pi / 3);
inline constexpr float PI_4 = PI / 4;
inline constexpr float PI_8 = PI / 8;
inline constexpr float PI_16 = PI / 16;
inline constexpr float THREE_PI_2 = static_cast<float>(3 * std::numbers::pi / 2);
inline constexpr float E = std::numbers::e_v<float>;
inline constexpr float GOLDEN_RATIO = std::numbers::phi_v<float>;
inline constexpr float SQRT2 = std::numbers::sqrt2_v<float>;
inline constexpr float RSQRT2 = SQRT2 / 2;
inline constexpr float DEG_TO_RAD = static_cast<float>(std::numbers::pi / 180);
inline constexpr float RAD_TO_DEG = static_cast<float>(180 / std::numbers::pi);
// About 1e-10, at single precision. Spelled out because DBL_EPSILON is a macro of <cfloat>.
inline constexpr double DOUBLE_EPSILON = 9.99999943962493e-11;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -Infinity;
// The smallest positive float: the engine never flushes denormals to zero.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// The vector of `rule` applied to the matching components of its arguments.
template <glm::length_t N, class Rule, class... Others>
auto PerComponent(Rule rule, Vector<N> first, Others... others) {
    glm::vec<N, decltype(rule(first[0], others[0]...))> result{};
    for (glm::length_t i = 0; i < N; ++i) {
        result[i] = rule(first[i], others[i]...);
    }
    return result;
}

}  // namespace Dravik::Math
