// Turns frame times into whole seconds, for models that act once a second.
#pragma once

namespace Quendel {

class SecondTicker {
public:
    // True when more than a second has gathered. A long frame gives one tick and leaves the rest for the next frames.
    bool Advance(float deltaTime) {
        _elapsed += deltaTime;
        if (_elapsed <= 1) return false;
        _elapsed -= 1;
        return true;
    }

private:
    double _elapsed = 0;
};

}  // namespace Quendel
