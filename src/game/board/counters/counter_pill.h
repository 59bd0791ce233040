// The look that the level's counters share: an icon on the end of a pill with a number.
#pragma once

#include "engine/scene/node.h"

namespace Engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace Engine

namespace Game {

struct CounterPill {
    // `root` is the centre of the icon, which is `iconSize` high; the pill reaches out to its right.
    static CounterPill Build(Engine::Node& root, float iconSize, float pillWidth);

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> count;
    Engine::Ref<Engine::ParticleSystem> sparkle;
};

}  // namespace Game
