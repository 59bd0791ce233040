/*
 * Small helpers that build the board's nodes, sprites and lettering, and the settings of its two
 * particle bursts. AddSprite and AddText go through AddNode, so each puts its renderer on a new
 * child and returns that renderer for further set-up. Puff and Sparkle only fill in settings: the
 * caller attaches them to a node and may change them first, as the wand's sparks do.
 */
#include "game/board/board_art.h"

#include <utility>

#include "game/kit/motion.h"
namespace Game::BoardArt {

using namespace Engine;

Node& AddNode(Node& parent, std::string name, Vec2 position, float scale) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position.x, position.y);
    node.SetLocalScale(scale);
    return node;
}

SpriteRenderer& AddSprite(Node& parent, std::string name, std::string_view key, SortKey sorting, Vec2 position) {
    auto& sprite = AddNode(parent, std::move(name), position).Add<SpriteRenderer>();
    if (!key.empty()) sprite.SetSprite(Sprite::Find(key));
    sprite.SetSorting(sorting);
    return sprite;
}

void SetWidth(SpriteRenderer& sprite, float width) {
    sprite.SetDrawMode(SpriteDrawMode::Sliced);
    // Only the width changes: the height is read back from the sprite, so the one it has at this
    // call is kept.
    sprite.SetSize({width, sprite.Size().y});
}

void SetAlpha(SpriteRenderer& sprite, float alpha) {
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
}

WorldText& AddText(Node& parent, std::string name, const TextStyle& style, SortKey sorting, Vec2 position) {
    auto& text = AddNode(parent, std::move(name), position).Add<WorldText>();
    text.SetStyle(style);
    text.SetSorting(sorting);
    return text;
}

// Radius, speed and size grow with `reach` while the times stay as they are, so a larger burst is
// just as brief. A reach of 2 gives a radius of 0.5 and speeds of 6 to 10.
ParticleSettings Puff(float reach) {
    return {.sprites = {Sprite::Find("fx/puff_1"), Sprite::Find("fx/puff_2")},
            .burst = 7,
            .duration = 0.1f,
            .playOnEnable = false,
            .radius = 0.25f * reach,
            .lifetime = {0.35f, 0.5f},
            .speed = {3 * reach, 5 * reach},
            .size = {0.6f * reach, 0.9f * reach},
            .angle = {0, 360},
            .spin = {-90, 90},
            .drag = 6,
            .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0.6f}},
            .poses = Kit::kEveryFrame};
}

ParticleSettings Sparkle(float reach) {
    return {.sprites = {Sprite::Find("fx/spark"), Sprite::Find("fx/star")},
            .burst = 12,
            .duration = 0.1f,
            .playOnEnable = false,
            .radius = 0.2f * reach,
            .lifetime = {0.4f, 0.65f},
            .speed = {2.5f * reach, 5.5f * reach},
            .size = {0.2f * reach, 0.38f * reach},
            .angle = {0, 360},
            .spin = {-200, 200},
            .color = {Color::Hex(0xFFD23C), Color::Hex(0xFFFBE0)},
            .drag = 5,
            .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.2f}},
            .poses = Kit::kEveryFrame};
}

}  // namespace Game::BoardArt
