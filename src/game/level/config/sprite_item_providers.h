// The two ways of giving each item id of a level its picture: from a fixed table, or drawn from a pool. When there is
// no picture to give, that is logged and the result has no sprite.
#pragma once

#include <span>

#include "game/level/config/base_config.h"
#include "game/level/config/colored_sprite.h"

namespace Game {

class ISpriteItemProvider {
public:
    virtual ~ISpriteItemProvider() = default;

    virtual ColoredSprite GetRandomSprite() const = 0;
    // A picture that is drawn at random avoids the excluded ones, and reseeds the game's shared generator.
    virtual ColoredSprite GetSpriteWithID(int id, std::span<const Engine::Sprite> excludedSprites) const = 0;
};

struct FixedItemIDConfigItem {
    int id = 0;
    ColoredSprite coloredSprite;
};

// The early levels follow the table; later ones draw from it.
class ItemFixedIDConfigAsset final : public BaseConfig<FixedItemIDConfigItem>, public ISpriteItemProvider {
public:
    static constexpr int kLastFixedLevel = 44;

    // The goods take the ids from 1 up, in order.
    explicit ItemFixedIDConfigAsset(std::span<const ColoredSprite> goods = {});

    ColoredSprite GetRandomSprite() const override;
    ColoredSprite GetRandomSprite(std::span<const Engine::Sprite> excludedSprites) const;
    ColoredSprite GetSpriteWithID(int id, std::span<const Engine::Sprite> excludedSprites) const override;
    bool HasSpriteWithID(int id) const;
};

// All of its pictures count as brown.
class ItemPoolConfigAsset final : public BaseConfig<Engine::Sprite>, public ISpriteItemProvider {
public:
    explicit ItemPoolConfigAsset(std::span<const ColoredSprite> goods = {});

    ColoredSprite GetRandomSprite() const override;
    ColoredSprite GetSpriteWithID(int id, std::span<const Engine::Sprite> excludedSprites) const override;
};

}  // namespace Game
