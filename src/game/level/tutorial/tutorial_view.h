// The two layers between which a tutorial shows what it highlights.
#pragma once

namespace Engine {
class Node;
}

namespace Game::TutorialView {

// Darkens the screen and stops the pointer, up to that order of the tutorial layer.
Engine::Node& Dimmer(Engine::Node& parent, int sortingOrder = 0);
// A canvas above everything that is highlighted, for bubbles and hands.
Engine::Node& Foreground(Engine::Node& parent);

}  // namespace Game::TutorialView
