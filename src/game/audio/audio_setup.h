// Puts the game's sound together at start-up.
#pragma once

namespace Engine {
class Node;
}

namespace Game {

class AudioController;

// Registers the pooled source and one template for each effect, under its id. Call it before BuildAudio.
void RegisterAudioPrefabs();

// The start scene's audio object: the facade with its controllers, listener and pool. It makes its root persistent, so
// give it a parent that lasts anyway, or none.
AudioController& BuildAudio(Engine::Node* parent = nullptr);

}  // namespace Game
