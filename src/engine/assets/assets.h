// The files that ship with the game, read at once by name. For loads that can be awaited, see asset_loader.h.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/json_binding.h"
#include "engine/core/type_name.h"

namespace Engine::Assets {

// The folder "assets" beside the binary, unless another is set.
const std::filesystem::path& Folder();
void SetFolder(std::filesystem::path folder);

// The name is a path below the folder, whose extension (.json, .txt, .csv) may be left out:
// "Localizations/LocalizationCommon_en". A byte-order mark is dropped. None when there is no such file, or it cannot
// be read.
std::optional<std::string> LoadText(std::string_view name);

// For tests: `name` now has this text, or is missing. A configuration is named "config/<name>", and is read afresh.
void OverrideText(std::string_view name, std::optional<std::string> text);

namespace Detail {
using ConfigReader = std::shared_ptr<void> (*)(std::string_view text, std::string& error);
std::shared_ptr<void> LoadConfig(std::string_view name, std::type_index type, ConfigReader read);
}  // namespace Detail

// The record in config/<name>.json. Every caller shares one object. Null when the file is missing or cannot be read,
// and then it is looked for again at the next request; null too when it does not parse, which is logged once and
// remembered.
template <class T>
std::shared_ptr<T> LoadConfig(std::string_view name = ShortTypeName<T>()) {
    const auto read = [](std::string_view text, std::string& error) -> std::shared_ptr<void> {
        auto config = std::make_shared<T>();
        return FromJsonText(text, *config, &error) ? config : nullptr;
    };
    return std::static_pointer_cast<T>(Detail::LoadConfig(name, typeid(T), read));
}

}  // namespace Engine::Assets
