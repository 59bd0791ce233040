// The level's counters: the kit's counter pill with a sparkle on its icon.
#pragma once

#include "engine/scene/node.h"
#include "game/kit/pictures.h"

namespace Engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace Engine

namespace Game {

struct CounterPill {
    // `root` is the centre of the icon; the pill reaches out to its right, `width` from the icon's left edge.
    static CounterPill Build(Engine::Node& root, Kit::Art icon, float width);

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> count;
    Engine::Ref<Engine::ParticleSystem> sparkle;
};

}  // namespace Game
