// Where the shell's canvases, which lie over every scene, come in the order of painting.
#pragma once

#include "engine/render/sorting_layer.h"

namespace Game::OverlayOrder {

inline constexpr Engine::SortKey kCheats{Engine::SortingLayer::Overlay, 9000};
inline constexpr Engine::SortKey kSceneLoader{Engine::SortingLayer::Overlay, 9500};
inline constexpr Engine::SortKey kCurtain{Engine::SortingLayer::Overlay, 10000};

}  // namespace Game::OverlayOrder
