// A tiny generator with a fixed seed, so that every build bakes the same files.
#pragma once

#include <cstdint>

namespace Sounds {

class Chance {
public:
    // Uniform between -1 and 1.
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state / 2147483648.0 - 1);
    }

private:
    uint32_t _state = 0x9e3779b9;
};

}  // namespace Sounds
