// The player's data folder, and whole-file reading and writing. A relative path is taken from the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// Until the host sets one, this is a temporary folder that goes when the process exits.
const std::filesystem::path& DataFolder();
// Creates the folder; throws std::filesystem::filesystem_error when it cannot.
void SetDataFolder(const std::filesystem::path& folder);

// True for a name that stays in its folder: not empty, with no separator and no "..".
bool IsPlainName(std::string_view name);

bool Exists(const std::filesystem::path& path);
// The bytes as they are; none when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

// These create missing folders. On failure they log why and return false.
// The file holds either the old bytes or the new ones, whenever the process dies or the power goes; once it returns
// true, the new ones outlast a power cut.
bool Write(const std::filesystem::path& path, std::string_view bytes);
// Not synced: once it returns true the bytes outlast a kill, but a power cut may take some or all of them, and a kill
// while it writes may leave part of them.
bool Append(const std::filesystem::path& path, std::string_view bytes);

// True when there was a file and it is gone.
bool Delete(const std::filesystem::path& path);

}  // namespace Engine::Files
