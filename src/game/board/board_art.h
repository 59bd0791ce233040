// What the board's builders share: the order of painting, and ways to add sprites, lettering and effects.
#pragma once

#include <string>
#include <string_view>

#include "engine/particles/particle_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/world_text.h"
#include "game/kit/theme.h"

namespace Game::BoardArt {

// Back to front. Shelves and their goods lie under the upper wall; what stands on that wall, or flies, lies over it.
constexpr Engine::SortKey OnShelves(int order) {
    return {Engine::SortingLayer::Shelves, order};
}
constexpr Engine::SortKey OverWall(int order) {
    return {Engine::SortingLayer::FlyingItems, order};
}
inline constexpr Engine::SortKey kShelfFrame = OnShelves(0);
inline constexpr Engine::SortKey kShelfGauge = OnShelves(3100);
inline constexpr Engine::SortKey kUpperWall = OverWall(0);
inline constexpr Engine::SortKey kBoxSlot = OverWall(10);
inline constexpr Engine::SortKey kCachePlace = OverWall(200);
inline constexpr Engine::SortKey kCartBack = OverWall(2900);
inline constexpr Engine::SortKey kCartFront = OverWall(3002);
inline constexpr Engine::SortKey kEffects = OverWall(7000);

Engine::Node& AddNode(Engine::Node& parent, std::string name, Engine::Vec2 position = {}, float scale = 1);
// On a new child. An empty key leaves the sprite to be set later.
Engine::SpriteRenderer& AddSprite(Engine::Node& parent, std::string name, std::string_view key, Engine::SortKey sorting,
                                  Engine::Vec2 position = {});
// Stretches a sliced sprite to that width.
void SetWidth(Engine::SpriteRenderer& sprite, float width);
void SetAlpha(Engine::SpriteRenderer& sprite, float alpha);

Engine::WorldText& AddText(Engine::Node& parent, std::string name, const Engine::TextStyle& style,
                           Engine::SortKey sorting, Engine::Vec2 position = {});

// Bursts that wait for Play, and move in every frame: they fly fast and are over in a moment. `reach` is about how far
// the particles get.
Engine::ParticleSettings Puff(float reach);
Engine::ParticleSettings Sparkle(float reach);

}  // namespace Game::BoardArt
