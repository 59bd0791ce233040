// Sets up the start scene's objects for ads, purchases, attribution and reminders.
#pragma once

namespace Engine {
class Node;
}

namespace Game::Monetization {

// `parent` must outlive scene changes. The ads start with the analytics service, and the store with IAPManager::Init.
void BuildObjects(Engine::Node& parent);

}  // namespace Game::Monetization
