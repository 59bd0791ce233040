// Shrinks its node, when it starts, to one of nine points of its parent, and names it after that point.
#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"

namespace Quendel {

enum class AnchorType : int32_t { TopLeft, Top, TopRight, Left, Center, Right, BotLeft, Bot, BotRight };
BOOST_DESCRIBE_ENUM(AnchorType, TopLeft, Top, TopRight, Left, Center, Right, BotLeft, Bot, BotRight)

class UIAnchor : public Engine::Component {
public:
    AnchorType anchorType = AnchorType::TopLeft;

    // Throws std::out_of_range for a value that is none of the nine.
    void UpdateAnchor();

private:
    void OnStart() override { UpdateAnchor(); }
};

}  // namespace Quendel
