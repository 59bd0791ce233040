// The picture of a kind of goods, with the colour of the box that collects it.
#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/render/sprite.h"

namespace Game {

enum class eColorType : int32_t { Green, Cyan, Yellow, Blue, Red, Pink, Purple, Orange, Brown, Black };
BOOST_DESCRIBE_ENUM(eColorType, Green, Cyan, Yellow, Blue, Red, Pink, Purple, Orange, Brown, Black)

struct ColoredSprite {
    eColorType color = eColorType::Green;
    Engine::Sprite sprite;

    bool operator==(const ColoredSprite&) const = default;
};
BOOST_DESCRIBE_STRUCT(ColoredSprite, (), (color, sprite))

}  // namespace Game
