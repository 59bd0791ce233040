// What a particle system emits and how its particles move. Lengths are in the units of the system's node.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace Engine {

// A value drawn anew for each particle: `{0.4f, 0.8f}`, or one number for a constant.
struct Spread {
    constexpr Spread(float constant = 0) : min(constant), max(constant) {}
    constexpr Spread(float lowest, float highest) : min(lowest), max(highest) {}

    float min;
    float max;
};

struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    // Colours at even steps from 0 to 1.
    static Gradient Even(const std::vector<Color>& colors);
    // White when there are no keys.
    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

// The colour that a particle is born with.
struct StartColor {
    enum class Mode { Single, BetweenTwo, FromGradient };

    StartColor(Color single = Color::White()) : color(single) {}
    StartColor(Color from, Color to) : mode(Mode::BetweenTwo), colorMin(from), colorMax(to) {}
    StartColor(Gradient choices) : mode(Mode::FromGradient), gradient(std::move(choices)) {}

    // `chance` runs from 0 to 1.
    Color Pick(float chance) const;

    Mode mode = Mode::Single;
    Color color = Color::White();
    Color colorMin = Color::White();
    Color colorMax = Color::White();
    std::optional<Gradient> gradient;
};

struct ParticleSettings {
    // Each particle takes one of these.
    std::vector<Sprite> sprites;

    // Emission: `burst` particles at the start of each run of `duration` seconds, and `rate` a second during it.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;

    // Birth: within a box of size `area` plus a disc of `radius`, heading in a direction in degrees (90 is up).
    Vec2 area{};
    float radius = 0;
    Spread lifetime = 1;
    Spread speed = 0;
    Spread direction{0, 360};
    // The width; the height follows the sprite.
    Spread size = 1;
    Spread angle = 0;
    Spread spin = 0;
    StartColor color;

    // Life. Drag is the rate at which speed decays; flutter is turns a second about the particle's own x axis.
    float gravity = 0;
    float drag = 0;
    Spread flutter = 0;
    // Factors over the lifetime, from 0 to 1. An empty curve is a factor of 1.
    Curve sizeOverLife;
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};

    bool additive = false;
    // Particles stay behind when the node moves, as a trail.
    bool worldSpace = false;
    bool unscaledTime = false;
    float simulationSpeed = 1;
    int maxParticles = 500;
    // How many times a second the particles move, when set above 0: the frames between two poses show nothing new.
    // Unset, or 0, is every frame.
    std::optional<float> poses;
};

}  // namespace Engine
