// An unseen button for a developers' gesture: a strip along the very top of the canvas, above where controls begin.
#pragma once

#include <string>

namespace Engine {
class Button;
class Node;
}  // namespace Engine

namespace Game {

// `across` runs from 0, the left corner, to 1, the right one.
Engine::Button& AddHiddenTrigger(Engine::Node& canvas, std::string name, float across);

}  // namespace Game
