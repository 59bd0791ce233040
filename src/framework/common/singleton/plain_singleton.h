// One instance of a plain class, made on first use and kept for the run.
#pragma once

#include "engine/core/immortal.h"

namespace Quendel::Common::Singleton {

// Each `Family` keeps its own instance of T.
template <class T, class Family = void>
T& Of() {
    struct Single {
        T instance{};
    };
    return Engine::Immortal<Single>().instance;
}

}  // namespace Quendel::Common::Singleton
