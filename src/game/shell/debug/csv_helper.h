// Appends to, clears and reads files of lines. Missing folders are made, and a failure is logged, never thrown.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game::CSVHelper {

// In the player's data folder.
std::filesystem::path GetPersistentPath(std::string_view fileName);

void AppendStringToCsv(const std::filesystem::path& filePath, std::string_view lineToAppend);
// Unlike the above, this starts a new or empty file with a byte-order mark.
void AppendMultipleLinesToCsv(const std::filesystem::path& filePath, std::span<const std::string> linesToAppend);
void ClearCsvContent(const std::filesystem::path& filePath);
// No lines for a missing file; none when it cannot be read.
std::optional<std::vector<std::string>> ReadAllLinesFromCsv(const std::filesystem::path& filePath);

}  // namespace Game::CSVHelper
