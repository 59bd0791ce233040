// Records that pair a booster with an object or a value.
#pragma once

#include "game/config/ids.h"

namespace Game {

template <class T>
struct BoosterObjectPair {
    IDs::Booster type{};
    T pairedObject{};
};

template <class T>
struct BoosterValuePair {
    IDs::Booster type{};
    T pairedValue{};
};

}  // namespace Game
