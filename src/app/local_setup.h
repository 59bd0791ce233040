// What the window and the playtest driver set up alike: the player's folder, the network and the stand-in services.
#pragma once

#include <filesystem>

#include "services/local/local_services.h"

namespace App {

// Throws std::runtime_error, with a line for the player, when the assets are missing or the folder cannot be used.
void OpenDataFolder(const std::filesystem::path& folder);

Services::LocalServices InstallServices();

// Lets go of the data folder and the network, after the engine has quit.
void Close();

}  // namespace App
