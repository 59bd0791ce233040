// Plays the game by taps, as a careful player would: it packs the board, answers popups and walks through the home
// screen. `monkey` is its opposite: random input at any moment, to find states that a player cannot leave.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/pointer/raycast.h"
#include "virtual_host.h"

namespace Playtest {

class AutoPlayer {
public:
    explicit AutoPlayer(VirtualHost& host, int64_t seed) : _host(host), _chance(seed) {}

    // Throws when no level has been won for a long while. With `visitFeatures`, it also looks at the home screen's
    // features between levels, and takes what they give.
    void WinLevels(int count, bool visitFeatures);
    // Throws when the game takes no input for a minute of game time.
    void Monkey(int64_t inputs);

private:
    // One decision and the frames that it takes; false when there was nothing to do.
    bool Step();
    bool FollowTutorialHand();
    bool TapPanelButton();
    bool VisitFeatures();
    bool TapNamed(std::string_view name);
    bool Revive(const std::vector<Engine::Raycast::Tappable>& tappables);
    bool FillEmptyField(const std::vector<Engine::Raycast::Tappable>& tappables);
    bool PickPowerUps(const std::vector<Engine::Raycast::Tappable>& tappables);
    bool TapBoard();
    bool UseBooster(const std::vector<Engine::Raycast::Tappable>& tappables);
    bool TapEmptySpot();
    bool TapAnything();
    void RandomInput();

    VirtualHost& _host;
    Engine::RandomGenerator _chance;
    // The game time at which a decision last changed something.
    double _lastMove = 0;
    // How many ways out of a standstill have been tried since the last ordinary move.
    int _fallbacks = 0;
    // The last level that was lost, and whether the revive on offer has been asked of an ad.
    std::optional<int64_t> _lostLevel;
    // The game time of each home feature's last visit.
    std::map<std::string, double> _visits;
    bool _visitFeatures = false;
    bool _reviveAdTried = false;
};

}  // namespace Playtest
