// The base of the SDK's settings assets: described records, each read once from the file named after its class.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/log.h"
#include "framework/common/config/settings_asset.h"

namespace Nobrin {

template <class T>
class ScriptableSetting {
public:
    // Where authoring tools create the assets; the game neither reads nor makes this folder.
    static constexpr std::string_view CREATE_PATH = "_Nobrin/Resources/";
    static void EnsureDirectoryExists(std::string_view /*directory*/) {}

    // Null while the file is missing; every request then looks for it again, and says so.
    static T* Instance() {
        if (!_instance) _instance = Quendel::SettingsAsset::Load<T>();
        if (!_instance) Engine::Log::Info("Failed to get instance of " + Engine::ShortTypeName<T>());
        return _instance.get();
    }
    static bool IsExist() { return _instance || Quendel::SettingsAsset::Read(Engine::ShortTypeName<T>()); }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Nobrin
