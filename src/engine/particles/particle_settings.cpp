/*
 * Works out particle colours from gradients and start colours.
 */
#include "engine/particles/particle_settings.h"

namespace Engine {

Gradient Gradient::Even(const std::vector<Color>& colors) {
    Gradient gradient;
    for (const Color& color : colors) {
        // The number of keys so far is the index of the next: three colours land at 0, 0.5 and 1.
        gradient.keys.push_back({InverseLerp(0, float(colors.size() - 1), float(gradient.keys.size())), color});
    }
    return gradient;
}

// Needs the keys in order of time. Before the first key and after the last, the colour stays that
// of the end key.
Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

Color StartColor::Pick(float chance) const {
    if (mode == Mode::BetweenTwo) return Lerp(colorMin, colorMax, chance);
    // A gradient mode without a gradient falls back to the single colour.
    return mode == Mode::FromGradient && gradient ? gradient->Evaluate(chance) : color;
}

}  // namespace Engine
