/*
 * Evaluates key-framed curves, with a cubic segment between each pair of neighbouring keys. Linear
 * gives both ends of a segment the slope between its keys, which turns the cubic into a straight
 * line.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Linear(std::vector<Keyframe> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        keys[i - 1].outTangent = keys[i].inTangent = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Finds the first key after `time`, so where keys share a time the last of them counts, and
    // the span divided by below is above zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin()) return next->value;
    const Keyframe& previous = *(next - 1);
    if (next == _keys.end()) return previous.value;

    // A cubic Hermite segment.
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    // For keys (0, 0) and (1, 1) at t = 0.25, flat tangents give 0.0625 * 2.5 = 0.156. Tangents of
    // 1 add 0.1875 * (0.75 - 0.25) = 0.094, which makes 0.25.
    return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t) +
           span * t * rest * (previous.outTangent * rest - next->inTangent * t);
}

}  // namespace Engine
