// Where the shell's canvases, which lie over every scene, come in the order of painting.
#pragma once

#include "engine/render/sorting_layer.h"

namespace Game::OverlayOrder {

inline constexpr Engine::SortKey kCheats{Engine::SortingLayer::Overlay, 9000};
// Above the loader, since a purchase may end while a scene loads.
inline constexpr Engine::SortKey kPurchaseSheet{Engine::SortingLayer::Overlay, 9700};
// The banner lies over the scenes' own canvases and under the popups of the shell.
inline constexpr Engine::SortKey kAdBanner{Engine::SortingLayer::Overlay, 8000};
// Over everything, the curtain between scenes too: the player is to see it until a save goes through.
inline constexpr Engine::SortKey kSaveNotice{Engine::SortingLayer::Overlay, 10500};
// Above the loader, since an ad may close while a scene loads.
inline constexpr Engine::SortKey kAds{Engine::SortingLayer::Overlay, 9600};
inline constexpr Engine::SortKey kSceneLoader{Engine::SortingLayer::Overlay, 9500};
inline constexpr Engine::SortKey kCurtain{Engine::SortingLayer::Overlay, 10000};

}  // namespace Game::OverlayOrder
