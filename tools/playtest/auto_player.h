// Plays the game by taps, as a careful player would: it packs the board, answers popups and walks through the home
// screen. `monkey` is its opposite: random input at any moment, to find states that a player cannot leave.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/random.h"
#include "virtual_host.h"

namespace Playtest {

class AutoPlayer {
public:
    explicit AutoPlayer(VirtualHost& host, int64_t seed) : _host(host), _chance(seed) {}

    // Throws when no level has been won for a long while.
    void WinLevels(int count);
    // Throws when the game takes no input for a minute of game time.
    void Monkey(int64_t inputs);

private:
    // One decision and the frames that it takes; false when there was nothing to do.
    bool Step();
    bool FollowTutorialHand();
    bool TapPanelButton();
    bool TapNamed(std::string_view name);
    bool TapBoard();
    bool TapEmptySpot();
    bool TapAnything();
    void RandomInput();

    VirtualHost& _host;
    Engine::RandomGenerator _chance;
    // The game time at which a decision last changed something.
    double _lastMove = 0;
};

}  // namespace Playtest
