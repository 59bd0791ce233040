// The screen names that analytics gets for the loading curtain.
#pragma once

#include <string>

#include "engine/core/format.h"

namespace Game::Placements {

inline std::string LoadingLevel(int level) {
    return Engine::Format("Loading Level {0}", level);
}

inline std::string LoadingMenu(int level) {
    return Engine::Format("Loading Menu {0}", level);
}

}  // namespace Game::Placements
