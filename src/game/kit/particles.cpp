/*
 * Describes particle effects as plain settings and builds the systems that play them. The
 * functions of Effects return fresh settings by value, so a caller may change a field before
 * handing them on. Particles takes the settings over, fills in what was left open and puts the
 * system on a new node under the parent. Fields that an effect does not name keep the defaults of
 * ParticleSettings.
 */
#include "game/kit/particles.h"

#include "engine/particles/particle_graphic.h"
#include "game/kit/arrange.h"
#include "game/kit/motion.h"

namespace Game::Kit {

using namespace Engine;

ParticleSettings Effects::Confetti() {
    using namespace Palette;
    return {.sprites = {Sprite::Find("fx/confetti_strip"), Sprite::Find("fx/confetti_curl"),
                        Sprite::Find("fx/confetti_triangle")},
            .burst = 110,
            .area = {200, 40},
            .lifetime = {2.2f, 3.2f},
            .speed = {900, 3200},
            .direction = {50, 130},
            .size = {22, 38},
            .angle = {0, 360},
            .spin = {-240, 240},
            .color = Gradient::Even({kRed, kOrange, kGold, kGreen, kCyan, kBlue, kPurple, kPink}),
            .gravity = 1300,
            .drag = 2.4f,
            .flutter = {0.8f, 2.2f},
            .unscaledTime = true,
            .poses = kEveryFrame};
}

// Starts from a copy of Confetti, so a change to the sprites, sizes, colours, spin, drag or
// flutter there shows here too. The pose rate has to be replaced by hand: Confetti sets
// kEveryFrame, and Particles fills in only a rate that is unset.
ParticleSettings Effects::ConfettiRain(float width) {
    ParticleSettings rain = Confetti();
    // It falls for as long as it shows, far slower than a shower flies.
    rain.poses = kEyePoses;
    // The copied burst of 110 gives way to a steady stream: at 26 a second and 5 seconds of life
    // at most, about 130 pieces at once.
    rain.burst = 0;
    rain.rate = 26;
    rain.loop = true;
    rain.area = {width, 0};
    rain.lifetime = {3.5f, 5};
    rain.speed = {100, 500};
    rain.direction = {240, 300};
    rain.gravity = 1000;
    return rain;
}

ParticleSettings Effects::Sparkle(float radius) {
    return {.sprites = {Sprite::Find("fx/spark")},
            .rate = 5,
            .loop = true,
            .radius = radius,
            .lifetime = {0.6f, 1.1f},
            .size = {36, 72},
            .spin = {-60, 60},
            .color = {Color::White(), Palette::kGold},
            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
            .unscaledTime = true};
}

ParticleSettings Effects::StarBurst(Color color) {
    return {.sprites = {Sprite::Find("fx/star"), Sprite::Find("fx/spark")},
            .burst = 16,
            .duration = 0.1f,
            .lifetime = {0.45f, 0.8f},
            .speed = {500, 1100},
            .size = {32, 68},
            .angle = {0, 360},
            .spin = {-200, 200},
            .color = {color, Lerp(color, Color::White(), 0.6f)},
            .drag = 4.5f,
            .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0.2f}},
            .unscaledTime = true,
            .poses = kEveryFrame};
}

// Distances and speeds scale with `size`, so the cloud keeps its proportions: 160 gives a radius
// of 32, speeds of 192 to 416 and pieces of 72 to 128.
ParticleSettings Effects::Puff(float size) {
    return {.sprites = {Sprite::Find("fx/puff_1"), Sprite::Find("fx/puff_2")},
            .burst = 9,
            .duration = 0.1f,
            .radius = size * 0.2f,
            .lifetime = {0.35f, 0.6f},
            .speed = {size * 1.2f, size * 2.6f},
            .size = {size * 0.45f, size * 0.8f},
            .angle = {0, 360},
            .spin = {-70, 70},
            .drag = 5,
            .sizeOverLife = {{0, 0.4f}, {0.35f, 1}, {1, 0.7f}},
            .alphaOverLife = {{0.35f, 1}, {1, 0}},
            .unscaledTime = true,
            .poses = kEveryFrame};
}

ParticleSettings Effects::Trail(Color color) {
    return {.sprites = {Sprite::Find("fx/spark"), Sprite::Find("fx/dot")},
            .rate = 45,
            .loop = true,
            .radius = 20,
            .lifetime = {0.25f, 0.5f},
            .speed = {10, 70},
            .size = {16, 40},
            .color = {color, Color::White()},
            .sizeOverLife = {{0, 1}, {1, 0}},
            .worldSpace = true,
            .unscaledTime = true,
            .poses = kEveryFrame};
}

ParticleSystem& Particles(Node& parent, std::string name, ParticleSettings settings, bool playOnEnable) {
    // The argument wins over whatever the settings carry.
    settings.playOnEnable = playOnEnable;
    // Sparkle, for one, leaves this unset and gets kEyePoses here.
    if (!settings.poses) settings.poses = kEyePoses;
    return AddCanvasParticles(Pin(Box(parent, std::move(name)), At::kCenter), std::move(settings));
}

}  // namespace Game::Kit
