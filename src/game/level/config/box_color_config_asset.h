// The pictures of a box and its lid in each colour.
#pragma once

#include <algorithm>

#include "game/level/config/base_config.h"
#include "game/level/config/colored_sprite.h"

namespace Game {

struct BoxColorConfig {
    eColorType color = eColorType::Green;
    Engine::Sprite lidSprite;
    Engine::Sprite boxSprite;
};
BOOST_DESCRIBE_STRUCT(BoxColorConfig, (), (color, lidSprite, boxSprite))

struct BoxColorConfigAsset : BaseConfig<BoxColorConfig> {
    // A colour that is not listed has no sprites.
    BoxColorConfig GetBoxSpritesFromColor(eColorType color) const {
        const auto entry = std::ranges::find(items, color, &BoxColorConfig::color);
        return entry != items.end() ? *entry : BoxColorConfig{};
    }
};
BOOST_DESCRIBE_STRUCT(BoxColorConfigAsset, (BaseConfig<BoxColorConfig>), ())

}  // namespace Game
