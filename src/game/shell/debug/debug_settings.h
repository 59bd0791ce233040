// What opens the developers' aids, from assets/config/DebugSettings.json.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Game {

struct DebugSettings {
    // With the file missing, nothing opens.
    static DebugSettings Load();

    // Taps on the left, right, left and right hidden trigger that start the console.
    std::array<int32_t, 4> tapSequence{};
    // Asked for by the console, unless it is empty.
    std::string consoleEntryCode;
    // Taps on the hidden cheat button that pass before it asks for the password.
    int32_t cheatTouchesCount = 0;
    // While it is empty, the cheats stay shut.
    std::string cheatPassword;
};

}  // namespace Game
