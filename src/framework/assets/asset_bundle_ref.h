// A reference to one asset that keeps what it loaded, and forms of it that a list can be searched for by key.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/asset_reference.h"

namespace Quendel {

template <class M>
class AssetBundleRef : public Engine::Object {
public:
    Engine::AssetReferenceOf<M> reference;
    std::optional<M> asset;

    Engine::Task<M> LoadAsync() {
        if (!asset) {
            m_operation = Engine::AssetLoader::Load<M>(reference.Key());
            asset = co_await m_operation;
        }
        co_return *asset;
    }

    Engine::Task<> IELoad() { return Engine::IgnoreResult(LoadAsync()); }

    // Lets go of the load; `asset` stays as it is.
    void Unload() { Engine::AssetLoader::Release(m_operation); }

private:
    Engine::AssetOperation<M> m_operation;
};

template <class T, class M>
struct AssetBundleWithEnumKey : AssetBundleRef<M> {
    T key{};
};

template <class T1, class T2, class M>
struct AssetBundleWith2EnumKeys : AssetBundleRef<M> {
    T1 key1{};
    T2 key2{};
};

template <class M>
struct AssetBundleWithIntKey : AssetBundleRef<M> {
    int32_t key = 0;
};

}  // namespace Quendel
