/*
 * Gives the loader's operations plain functions for text, sprites, textures, templates, instances,
 * scenes and downloads. Callback forms pass the loader's operation through a Detail helper or
 * attach the callback themselves, and hand an operation back. Awaitable forms return a task, and
 * which conversion they use decides how a failure arrives: Detail::Awaited raises it, while AsTask
 * yields an empty result. No state is kept between calls.
 */
#include "framework/assets/asset_address_util.h"

#include <utility>

namespace Quendel::AssetAddressUtil {

namespace AssetLoader = Engine::AssetLoader;
using Engine::AssetOperation;
using Engine::AssetReference;
using Engine::SceneInstance;
using Engine::Sprite;
using Engine::Task;
using Engine::TextAsset;

AssetOperation<TextAsset> LoadTextAssetAsync(std::string address, OnComplete<TextAsset> onComplete, Progress progress) {
    return LoadAssetAsync<TextAsset>(std::move(address), std::move(onComplete), std::move(progress));
}

Task<TextAsset> LoadTextAssetAsync(std::string address) {
    // This is not a coroutine, so the load is requested during the call itself and not when the
    // task is first awaited.
    return LoadAssetAsync<TextAsset>(std::move(address));
}

AssetOperation<Sprite> LoadSpriteAsync(SpriteReference& reference, OnComplete<Sprite> onComplete, Progress progress) {
    return LoadAssetAsync<Sprite>(reference, std::move(onComplete), std::move(progress));
}

Task<Sprite> LoadSpriteAsync(SpriteReference& reference) {
    return LoadAssetAsync<Sprite>(reference);
}

Task<std::vector<Sprite>> LoadSpriteAsync(std::span<SpriteReference> references) {
    std::vector<Sprite> sprites;
    for (SpriteReference& reference : references) {
        // Each load is awaited before the next is requested. If one raises, the sprites gathered
        // so far go with the coroutine's frame and the caller gets only the failure.
        sprites.push_back(co_await LoadSpriteAsync(reference));
    }
    co_return sprites;
}

AssetOperation<SpriteAtlas> LoadSpritesAsync(AssetReference& reference, OnComplete<SpriteAtlas> onComplete,
                                             Progress progress) {
    return LoadAssetAsync<SpriteAtlas>(reference, std::move(onComplete), std::move(progress));
}

Task<SpriteAtlas> LoadSpritesAsync(AssetReference& reference) {
    // Naming AssetReference as the second template argument picks the overload that raises on
    // failure. With SpriteAtlas alone, the overload for plain references would be chosen and a
    // failure would come back as an empty result.
    return LoadAssetAsync<SpriteAtlas, AssetReference>(reference);
}

AssetOperation<Texture> LoadTextureAsync(TextureReference& reference, OnComplete<Texture> onComplete,
                                         Progress progress) {
    return LoadAssetAsync<Texture>(reference, std::move(onComplete), std::move(progress));
}

Task<Texture> LoadTextureAsync(TextureReference& reference) {
    return LoadAssetAsync<Texture>(reference);
}

AssetOperation<Texture2D> LoadTexture2DAsync(Texture2DReference& reference, OnComplete<Texture2D> onComplete,
                                             Progress progress) {
    return LoadAssetAsync<Texture2D>(reference, std::move(onComplete), std::move(progress));
}

Task<Texture2D> LoadTexture2DAsync(Texture2DReference& reference) {
    return LoadAssetAsync<Texture2D>(reference);
}

AssetOperation<Texture3D> LoadTexture3DAsync(Texture3DReference& reference, OnComplete<Texture3D> onComplete,
                                             Progress progress) {
    return LoadAssetAsync<Texture3D>(reference, std::move(onComplete), std::move(progress));
}

Task<Texture3D> LoadTexture3DAsync(Texture3DReference& reference) {
    return LoadAssetAsync<Texture3D>(reference);
}

Task<Engine::Prefab> LoadTemplateObjectAsync(TemplateReference& reference) {
    return LoadAssetAsync<Engine::Prefab>(reference);
}

AssetOperation<Instance> InstantiateAsync(const AssetReference& reference, Engine::Node* parent,
                                          OnComplete<Instance> onComplete, Progress progress) {
    // Only the key is read, so a load that the reference already holds is not consulted here.
    return Detail::WaitLoadTask(AssetLoader::Instantiate(reference.Key(), parent), std::move(onComplete),
                                std::move(progress));
}

Task<Instance> InstantiateAsync(const AssetReference& reference, Engine::Node* parent) {
    // AsTask is what turns a failure into an absent instance. A reference of a derived type goes
    // to the template in the header instead, which raises.
    return AssetLoader::Instantiate(reference.Key(), parent).AsTask();
}

Task<std::vector<Instance>> InstantiateAsync(const Locations& locations) {
    // The location gives only its key and no parent is passed, unlike the form that takes
    // references.
    return Detail::StartAll(locations, [](const auto& location) { return AssetLoader::Instantiate(location.key); });
}

AssetOperation<SceneInstance> LoadSceneAsync(std::string address, Engine::Scenes::Mode mode,
                                             OnComplete<SceneInstance> onComplete, Progress progress) {
    return Detail::WaitLoadTask(AssetLoader::LoadScene(std::move(address), mode), std::move(onComplete),
                                std::move(progress));
}

Task<SceneInstance> LoadSceneAsync(std::string address, Engine::Scenes::Mode mode) {
    return Detail::Awaited(AssetLoader::LoadScene(std::move(address), mode));
}

AssetOperation<SceneInstance> UnloadSceneAsync(SceneInstance scene, OnComplete<bool> onComplete, Progress progress) {
    // The operation is kept in a variable because it is needed twice, once to be watched and once
    // to be returned. The callback takes a bool while the operation carries a scene, so this has
    // its own helper.
    const auto unload = AssetLoader::UnloadScene(std::move(scene));
    Detail::WaitUnloadTask(unload, std::move(onComplete), std::move(progress));
    return unload;
}

Task<SceneInstance> UnloadSceneAsync(SceneInstance scene) {
    return Detail::Awaited(AssetLoader::UnloadScene(std::move(scene)));
}

DownloadKeys::DownloadKeys(const Locations& locations) {
    // Keys are copied in the order of the locations, duplicates included. An empty list gives no
    // keys.
    for (const Engine::AssetLocation& location : locations) {
        keys.push_back(location.key);
    }
}

AssetOperation<int64_t> GetDownloadSizeAsync(std::string key, OnComplete<int64_t> onComplete) {
    const auto query = AssetLoader::GetDownloadSize(std::move(key));
    // The lambda holds its own copy of the operation, so the result can be read after this
    // function has returned. An empty callback is never attached. The cache is left alone here,
    // unlike in the awaitable form.
    if (onComplete) query.OnCompleted([query, onComplete] { onComplete(query.Result()); });
    return query;
}

Task<int64_t> GetDownloadSizeAsync(std::string key) {
    // Clearing has to come first: the size is to be asked of an emptied cache, and the next line
    // moves the key away.
    AssetLoader::ClearDependencyCache(key);
    return AssetLoader::GetDownloadSize(std::move(key)).AsTask();
}

Engine::AssetHandle DownloadDependenciesAsync(DownloadKeys keys, bool autoRelease, std::function<void()> onComplete,
                                              Progress progress) {
    return Detail::WaitLoadTask(AssetLoader::DownloadDependencies(std::move(keys.keys), autoRelease),
                                std::move(onComplete), std::move(progress));
}

Task<> DownloadDependenciesAsync(DownloadKeys keys, bool autoRelease) {
    // The keys were taken by value and so belong to the coroutine; the caller's list may go away
    // while the download runs. The result of the operation is dropped, and only its end or failure
    // reaches the caller.
    co_await AssetLoader::DownloadDependencies(std::move(keys.keys), autoRelease);
}

Task<> CheckForCatalogUpdates() {
    const std::vector<std::string> changed = co_await AssetLoader::CheckForCatalogUpdates();
    // With nothing changed the task ends here without an update. Otherwise the list stays alive in
    // the coroutine's frame until the update is done.
    if (!changed.empty()) co_await AssetLoader::UpdateCatalogs(changed);
}

Task<Locations> LoadResourceLocationAsync(std::string label) {
    return Detail::Awaited(AssetLoader::LoadLocations(std::move(label)));
}

}  // namespace Quendel::AssetAddressUtil
