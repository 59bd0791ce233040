// Loads assets, instances and scenes by key, as operations that can be watched or awaited. The first load of a key ends
// in the next frame; while an unreleased operation keeps the key loaded, further ones are done at once.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_operation.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"

namespace Engine {

struct TextAsset {
    std::string name;
    std::string text;

    explicit operator bool() const { return !name.empty(); }
};

// What a scene load gives, and an unload takes.
struct SceneInstance {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
};

struct AssetLocation {
    std::string key;

    bool operator==(const AssetLocation&) const = default;
};

namespace AssetLoader {

// Gives a key to an asset of any type. Prefabs, sprites, sounds and texts need none.
void Register(std::string key, std::any asset);
void AddLabel(const std::string& label, std::string key);

AssetHandle Load(std::string key, std::type_index type);
// For a kind of asset with its own way of being found. `find` throws AssetError when there is none.
AssetHandle LoadWith(std::string key, std::function<std::any()> find);

// T is Prefab, Sprite, std::vector<Sprite>, AudioClip, TextAsset or the type of a registered asset.
template <class T>
AssetOperation<T> Load(std::string key) {
    return AssetOperation<T>(Load(std::move(key), typeid(T)));
}

// A copy of the prefab named "<key>(Clone)", placed relative to `parent`. Fails if the parent is destroyed meanwhile.
AssetOperation<Ref<Node>> Instantiate(std::string key, Node* parent = nullptr,
                                      Activation activation = Activation::Active);

void Release(const AssetHandle& operation);
// Destroys an instance that Instantiate made and releases its operation. False when there is no such instance.
bool ReleaseInstance(const AssetHandle& operation);
bool ReleaseInstance(const Node& instance);

// Scenes are activated as soon as they have loaded, in the order of the requests. The unload releases itself.
AssetOperation<SceneInstance> LoadScene(std::string key, Scenes::Mode mode = Scenes::Mode::Single);
AssetOperation<SceneInstance> UnloadScene(SceneInstance scene);

AssetOperation<std::vector<AssetLocation>> LoadLocations(std::string label);

// Makes one operation of several. `onResult` sees the result of each in turn, and `gather` makes the whole result.
AssetHandle Combine(std::vector<AssetHandle> parts, std::function<void(const AssetHandle&)> onResult,
                    std::function<std::any()> gather);

// One operation for the assets at all the locations; `onLoaded`, when given, is called with each.
template <class T>
AssetOperation<std::vector<T>> LoadAll(const std::vector<AssetLocation>& locations,
                                       std::function<void(T)> onLoaded = {}) {
    std::vector<AssetHandle> loads;
    for (const AssetLocation& location : locations) {
        loads.push_back(Load<T>(location.key));
    }
    const auto assets = std::make_shared<std::vector<T>>();
    const auto take = [assets, onLoaded](const AssetHandle& load) {
        assets->push_back(AssetOperation<T>(load).Result());
        if (onLoaded) onLoaded(assets->back());
    };
    return AssetOperation<std::vector<T>>(Combine(std::move(loads), take, [assets] { return std::any(*assets); }));
}

// Everything ships with the game, so there is nothing to download and no catalog changes, unless a test says otherwise.
AssetOperation<int64_t> GetDownloadSize(std::string key);
AssetHandle DownloadDependencies(std::vector<std::string> keys, bool autoRelease);
void ClearDependencyCache(const std::string& key);
// Both release themselves, and give catalog names: those that have changed, and those that were updated.
AssetOperation<std::vector<std::string>> CheckForCatalogUpdates();
AssetOperation<std::vector<std::string>> UpdateCatalogs(std::vector<std::string> catalogs);

// For tests: how the operations on one key or label go.
struct Simulation {
    // They take at least this long.
    int frames = 0;
    // They fail with this message, unless it is empty.
    std::string failure;
    int64_t downloadSize = 0;
};

// The key of the two catalog operations.
inline constexpr char kCatalogKey[] = "(catalogs)";

void Simulate(const std::string& key, Simulation simulation);
void SimulateChangedCatalogs(std::vector<std::string> catalogs);

}  // namespace AssetLoader
}  // namespace Engine
