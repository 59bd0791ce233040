// Configurations as loads of the asset loader. Kept apart so that the loader's header does not bring in JSON.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"

namespace Engine::AssetLoader {

// Gives the object that Assets::LoadConfig shares, and fails when there is none.
template <class T>
AssetOperation<std::shared_ptr<T>> LoadConfig(const std::string& key) {
    return AssetOperation<std::shared_ptr<T>>(LoadWith(key, [key] {
        if (auto config = Assets::LoadConfig<T>(key)) return config;
        throw AssetError("No configuration has the key \"" + key + "\".");
    }));
}

}  // namespace Engine::AssetLoader
