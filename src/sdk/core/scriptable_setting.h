// The base of the SDK's settings assets: described records, each read once from config/<class name>.json.
#pragma once

#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Nobrin {

template <class T>
class ScriptableSetting {
public:
    // Where authoring tools create the assets; the game neither reads nor makes this folder.
    static constexpr std::string_view CREATE_PATH = "_Nobrin/Resources/";
    static void EnsureDirectoryExists(std::string_view /*directory*/) {}

    // Null while the file is missing, which every request reports.
    static T* Instance() {
        T* instance = Engine::Assets::LoadConfig<T>().get();
        if (instance == nullptr) Engine::Log::Info("Failed to get instance of " + Engine::ShortTypeName<T>());
        return instance;
    }
    static bool IsExist() { return Engine::Assets::LoadConfig<T>() != nullptr; }
};

}  // namespace Nobrin
