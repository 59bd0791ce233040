/*
 * Looks text up by name, first among the overrides and then on disk, and keeps parsed
 * configurations by name and by result type. Both configurations and plain text go through
 * LoadText, so an override reaches either. Whatever changes where text comes from must also drop
 * the configurations parsed from the earlier text, as SetFolder and OverrideText do.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <map>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kConfigFolder = "config/";

fs::path FolderBesideBinary() {
    std::error_code ignored;
    // If the link cannot be read, its path is empty and this becomes "assets" under the working
    // directory.
    return fs::absolute(fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets");
}

struct AssetsState {
    fs::path folder = FolderBesideBinary();
    // An entry without a value marks the name as missing, which differs from having no entry.
    std::map<std::string, std::optional<std::string>, std::less<>> overrides;
    std::map<std::string, std::map<std::type_index, std::shared_ptr<void>>, std::less<>> configs;
};

AssetsState& State() {
    return Immortal<AssetsState>();
}

// Names can come from remote values, and must not reach outside the folder.
bool StaysInFolder(std::string_view name) {
    // Each part between slashes is tested alone: "a/b" passes only if both "a" and "b" do.
    return std::ranges::all_of(Strings::Split(name, '/'), Files::IsPlainName);
}

}  // namespace

const fs::path& Folder() {
    return State().folder;
}

void SetFolder(fs::path folder) {
    State().folder = fs::absolute(folder);
    State().configs.clear();
}

std::optional<std::string> LoadText(std::string_view name) {
    // An entry that holds none is returned as well, and so hides a file on disk.
    if (const auto entry = State().overrides.find(name); entry != State().overrides.end()) return entry->second;
    if (!StaysInFolder(name)) return {};
    // The order decides between files that share a name: "a" gives a.json even if a.txt exists.
    // The empty extension serves names that already carry theirs.
    for (const char* extension : {".json", ".txt", ".csv", ""}) {
        if (const auto bytes = Files::Read(Folder() / (std::string(name) + extension))) {
            return std::string(Strings::WithoutByteOrderMark(*bytes));
        }
    }
    return {};
}

void OverrideText(std::string_view name, std::optional<std::string> text) {
    State().overrides.insert_or_assign(std::string(name), std::move(text));
    if (name.starts_with(kConfigFolder)) State().configs.erase(std::string(name.substr(kConfigFolder.size())));
}

std::shared_ptr<void> Detail::LoadConfig(std::string_view name, std::type_index type, ConfigReader read) {
    auto& configs = State().configs;
    // Tests for the entry, not for a non-null pointer, so that a remembered parse failure is not
    // read again.
    if (const auto known = configs.find(name); known != configs.end() && known->second.contains(type)) {
        return known->second.at(type);
    }
    // A missing file is looked for again at the next request, as it may yet be put there; one that does not parse
    // stays none, so that it is reported once.
    const auto text = LoadText(std::string(kConfigFolder).append(name));
    if (!text) return nullptr;
    std::string error;
    std::shared_ptr<void> config = read(*text, error);
    if (!config) Log::Error("The configuration {} cannot be read: {}", name, error);
    return configs[std::string(name)][type] = config;
}

}  // namespace Engine::Assets
