// The game as the player's program runs it: in a window, on the real machine's ports, until the window is closed.
// The log goes to game.log in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/graphics/gl_window.h"

namespace App {

struct WindowPlay {
    std::filesystem::path dataFolder;
    Platform::GlWindow::Options window;
    uint32_t seed = 0;
    // Runs once the game is launched, before its first frame.
    std::function<void()> launched;
};

// Throws std::runtime_error, with a line for the player, when the game cannot start, and when the save at its quit
// failed with progress unsaved (see Close in local_setup.h).
void PlayInWindow(const WindowPlay& play);

}  // namespace App
