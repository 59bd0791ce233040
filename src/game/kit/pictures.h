// Sprites on a canvas. None of them takes taps unless it says so.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/kit/theme.h"

namespace Game::Kit {

// A sprite, or its key such as "icons/coin". Empty for one that code sets later.
struct Art {
    Art() = default;
    Art(Engine::Sprite given) : sprite(given) {}
    Art(const char* key) : sprite(Engine::Sprite::Find(key)) {}
    Art(const std::string& key) : sprite(Engine::Sprite::Find(key)) {}

    Engine::Sprite sprite;
};

// Keeps its proportions within a square. A size of 0 is the sprite's own.
Engine::Image& Icon(Engine::Node& parent, std::string name, Art art, float size = 0);
// Stretched or sliced to that size. A side of 0 is the sprite's own.
Engine::Image& Plate(Engine::Node& parent, std::string name, Art art, Engine::Vec2 size = {});
// A plain colour over the whole parent. It stops the pointer, even when it is clear.
Engine::Image& Backdrop(Engine::Node& parent, std::string name, Engine::Color color);
// A slowly turning sunburst.
Engine::Image& Rays(Engine::Node& parent, float size, Engine::Color color = Palette::kGold.WithAlpha(0.5f));

struct ShowcaseParts {
    Engine::Node& node;
    Engine::Image& icon;
    Engine::Image& rays;
};

// The picture at the heart of a popup, floating before rays and sparkles. `size` is the picture's.
ShowcaseParts Showcase(Engine::Node& parent, Art art, float size = 320);

}  // namespace Game::Kit
