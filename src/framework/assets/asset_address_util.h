// A uniform face on the asset loader. A callback form returns the operation at once and reports its end in a later
// frame, with an empty result and an error line when it failed. An awaitable form raises the failure unless it says
// otherwise. Nothing is kept or released here: what is loaded belongs to the caller.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/assets/asset_completion.h"
#include "framework/assets/asset_types.h"

namespace Quendel::AssetAddressUtil {

template <class T>
concept Reference = std::derived_from<T, Engine::AssetReference>;

using Instance = Engine::Ref<Engine::Node>;
using Locations = std::vector<Engine::AssetLocation>;

// ---- One asset. A reference that already holds a load shares it.

template <class TObject>
Engine::AssetOperation<TObject> LoadAssetAsync(std::string address, OnComplete<TObject> onComplete,
                                               Progress progress = {}) {
    return Detail::WaitLoadTask(Engine::AssetLoader::Load<TObject>(std::move(address)), onComplete, progress);
}
template <class TObject>
Engine::Task<TObject> LoadAssetAsync(std::string address) {
    return Detail::Awaited(Engine::AssetLoader::Load<TObject>(std::move(address)));
}

template <class TObject, Reference TReference>
Engine::AssetOperation<TObject> LoadAssetAsync(TReference& reference, OnComplete<TObject> onComplete,
                                               Progress progress = {}) {
    return Detail::WaitLoadTask(reference.template ReuseOrLoad<TObject>(), onComplete, progress);
}
template <class TObject, Reference TReference>
Engine::Task<TObject> LoadAssetAsync(TReference& reference) {
    return Detail::Awaited(reference.template ReuseOrLoad<TObject>());
}
// For a plain reference a failure gives the empty result.
template <class TObject>
Engine::Task<TObject> LoadAssetAsync(Engine::AssetReference& reference) {
    return reference.ReuseOrLoad<TObject>().AsTask();
}

Engine::AssetOperation<Engine::TextAsset> LoadTextAssetAsync(std::string address,
                                                             OnComplete<Engine::TextAsset> onComplete,
                                                             Progress progress = {});
Engine::Task<Engine::TextAsset> LoadTextAssetAsync(std::string address);

Engine::AssetOperation<Engine::Sprite> LoadSpriteAsync(SpriteReference& reference,
                                                       OnComplete<Engine::Sprite> onComplete, Progress progress = {});
Engine::Task<Engine::Sprite> LoadSpriteAsync(SpriteReference& reference);
// One after another, up to the first failure. The references must outlive the task.
Engine::Task<std::vector<Engine::Sprite>> LoadSpriteAsync(std::span<SpriteReference> references);

Engine::AssetOperation<SpriteAtlas> LoadSpritesAsync(Engine::AssetReference& reference,
                                                     OnComplete<SpriteAtlas> onComplete, Progress progress = {});
Engine::Task<SpriteAtlas> LoadSpritesAsync(Engine::AssetReference& reference);

Engine::AssetOperation<Texture> LoadTextureAsync(TextureReference& reference, OnComplete<Texture> onComplete,
                                                 Progress progress = {});
Engine::Task<Texture> LoadTextureAsync(TextureReference& reference);
Engine::AssetOperation<Texture2D> LoadTexture2DAsync(Texture2DReference& reference, OnComplete<Texture2D> onComplete,
                                                     Progress progress = {});
Engine::Task<Texture2D> LoadTexture2DAsync(Texture2DReference& reference);
Engine::AssetOperation<Texture3D> LoadTexture3DAsync(Texture3DReference& reference, OnComplete<Texture3D> onComplete,
                                                     Progress progress = {});
Engine::Task<Texture3D> LoadTexture3DAsync(Texture3DReference& reference);

Engine::Task<Engine::Prefab> LoadTemplateObjectAsync(TemplateReference& reference);

namespace Detail {
template <class TComponent, class Result>
Engine::Task<Engine::Ref<TComponent>> AwaitComponent(Engine::AssetOperation<Result> operation) {
    co_return TemplateAccess::ComponentOf<TComponent>(co_await operation);
}
}  // namespace Detail

// Absent when the template has no such component.
template <class TComponent>
Engine::Task<Engine::Ref<TComponent>> LoadTemplateComponentAsync(Engine::AssetReference& reference) {
    return Detail::AwaitComponent<TComponent>(reference.ReuseOrLoad<Engine::Prefab>());
}

// ---- Many assets at once: one result for each element, in order, and an empty one for each failure.

template <class TObject>
Engine::Task<std::vector<TObject>> LoadAssetsAsync(const std::vector<std::string>& addresses) {
    return Detail::StartAll(addresses, [](const auto& address) { return Engine::AssetLoader::Load<TObject>(address); });
}
template <class TObject>
Engine::Task<std::vector<TObject>> LoadAssetsAsync(std::vector<Engine::AssetReference>& references) {
    return Detail::StartAll(references, [](auto& reference) { return reference.template ReuseOrLoad<TObject>(); });
}
// These references start new loads, whatever they hold.
template <class TObject, Reference TReference>
Engine::Task<std::vector<TObject>> LoadAssetsAsync(std::vector<TReference>& references) {
    return Detail::StartAll(references, [](auto& reference) { return reference.template Load<TObject>(); });
}
// One operation, which raises when any of the assets fails.
template <class TObject>
Engine::Task<std::vector<TObject>> LoadAssetsAsync(const Locations& locations, OnComplete<TObject> callback) {
    return Detail::Awaited(Engine::AssetLoader::LoadAll<TObject>(locations, std::move(callback)));
}

// ---- Instances: always new, placed relative to the parent and tracked by the loader.

Engine::AssetOperation<Instance> InstantiateAsync(const Engine::AssetReference& reference, Engine::Node* parent,
                                                  OnComplete<Instance> onComplete, Progress progress = {});
template <Reference TReference, class TComponent>
Engine::AssetOperation<Instance> InstantiateAsync(const TReference& reference, Engine::Node* parent,
                                                  OnComplete<Engine::Ref<TComponent>> onComplete,
                                                  Progress progress = {}) {
    const auto deliver = [onComplete](Instance instance) {
        if (onComplete) onComplete(TemplateAccess::ComponentOf<TComponent>(instance));
    };
    return InstantiateAsync(reference, parent, deliver, std::move(progress));
}

template <Reference TReference>
Engine::Task<Instance> InstantiateAsync(const TReference& reference, Engine::Node* parent) {
    return Detail::Awaited(Engine::AssetLoader::Instantiate(reference.Key(), parent));
}
// For a plain reference a failure gives an absent instance.
Engine::Task<Instance> InstantiateAsync(const Engine::AssetReference& reference, Engine::Node* parent);
template <Reference TReference, class TComponent>
Engine::Task<Engine::Ref<TComponent>> InstantiateAsync(const TReference& reference, Engine::Node* parent) {
    return Detail::AwaitComponent<TComponent>(Engine::AssetLoader::Instantiate(reference.Key(), parent));
}

// These two leave an absent entry for each failure.
template <Reference TReference>
Engine::Task<std::vector<Instance>> InstantiateAsync(const std::vector<TReference>& references, Engine::Node* parent) {
    return Detail::StartAll(references, [parent](const auto& reference) {
        return Engine::AssetLoader::Instantiate(reference.Key(), parent);
    });
}
Engine::Task<std::vector<Instance>> InstantiateAsync(const Locations& locations);

// ---- Scenes.

Engine::AssetOperation<Engine::SceneInstance> LoadSceneAsync(std::string address, Engine::Scenes::Mode mode,
                                                             OnComplete<Engine::SceneInstance> onComplete,
                                                             Progress progress = {});
Engine::Task<Engine::SceneInstance> LoadSceneAsync(std::string address, Engine::Scenes::Mode mode);
// The callback learns whether the unload succeeded.
Engine::AssetOperation<Engine::SceneInstance> UnloadSceneAsync(Engine::SceneInstance scene, OnComplete<bool> onComplete,
                                                               Progress progress = {});
Engine::Task<Engine::SceneInstance> UnloadSceneAsync(Engine::SceneInstance scene);

// ---- Downloads, catalogs and locations.

// What to download: a key or an address, a reference, or a list of locations.
struct DownloadKeys {
    std::vector<std::string> keys;

    DownloadKeys(const char* key) : keys{key} {}
    DownloadKeys(std::string key) : keys{std::move(key)} {}
    DownloadKeys(const Engine::AssetReference& reference) : keys{reference.Key()} {}
    DownloadKeys(const Locations& locations);
};

// Logs nothing, and gives 0 on failure.
Engine::AssetOperation<int64_t> GetDownloadSizeAsync(std::string key, OnComplete<int64_t> onComplete);
// Clears the key's cache first, so what was downloaded counts again. Gives 0 on failure.
Engine::Task<int64_t> GetDownloadSizeAsync(std::string key);

Engine::AssetHandle DownloadDependenciesAsync(DownloadKeys keys, bool autoRelease, std::function<void()> onComplete,
                                              Progress progress = {});
Engine::Task<> DownloadDependenciesAsync(DownloadKeys keys, bool autoRelease);

// Updates the catalogs that have changed, if any have.
Engine::Task<> CheckForCatalogUpdates();
Engine::Task<Locations> LoadResourceLocationAsync(std::string label);

}  // namespace Quendel::AssetAddressUtil
