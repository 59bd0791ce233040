// The files that ship with the game.
#pragma once

#include <filesystem>

namespace Engine::Assets {

// The folder `assets` beside the binary.
const std::filesystem::path& Folder();

}  // namespace Engine::Assets
