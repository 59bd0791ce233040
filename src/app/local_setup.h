// What the window and the playtest driver set up alike: the player's folder, the network and the stand-in services.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/local/local_services.h"

namespace App {

// Throws std::runtime_error, with a line for the player, when the assets are missing or the folder cannot be used.
void OpenDataFolder(const std::filesystem::path& folder);

Services::LocalServices InstallServices();

// Lets go of the data folder and the network, after the engine has quit. The saved game is read once more first, and
// saved again when it no longer holds what was saved (Engine::Prefs::Recheck). When the last save found it held
// by another program, it waits a few seconds for it to let go, saving again meanwhile. Gives the line that tells the
// player when the last save, at the quit, failed too and held progress: what was played since the last good save is
// lost.
std::optional<std::string> Close();

}  // namespace App
