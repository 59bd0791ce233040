// The fields and buttons that the game adds to the debug console. Playtest scripts reach them by name.
#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/immortal.h"
#include "game/config/ids.h"

namespace Game {

class DebugConsoleOptions {
public:
    // The first call adds the options to the console.
    static DebugConsoleOptions& Current();

    // What the two special-offer actions work on. It starts as no offer at all.
    IDs::Offer Offer{};

    Engine::Event<DebugConsoleOptions&, std::string_view> PropertyChanged;
    void OnPropertyChanged(std::string_view name) { PropertyChanged.Raise(*this, name); }

private:
    // One for each run of the game.
    template <class State>
    friend State& Engine::Immortal();
    DebugConsoleOptions();
};

}  // namespace Game
