// Settings assets are described records, each stored as assets/config/<name>.json.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/json_binding.h"
#include "engine/core/type_name.h"

namespace Quendel::SettingsAsset {

// None when the file is missing, or (with an error line) when it does not hold a JSON object.
std::optional<Engine::Json> Read(std::string_view name);

// Null when there is no such asset. Members that the file leaves out keep their defaults.
template <class T>
std::unique_ptr<T> Load(std::string_view name = Engine::ShortTypeName<T>()) {
    const auto json = Read(name);
    if (!json) return nullptr;
    auto asset = std::make_unique<T>();
    Engine::FromJson(*json, *asset);
    return asset;
}

}  // namespace Quendel::SettingsAsset
