// Names one asset of the loader, and holds the load that it started until that is released.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/asset_loader.h"

namespace Engine {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}
    virtual ~AssetReference() = default;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    // Whether it holds a load.
    bool IsValid() const { return _operation.IsValid(); }
    const AssetHandle& Operation() const { return _operation; }

    // Starts a load and holds it, in place of any it held.
    template <class T>
    AssetOperation<T> Load() {
        const auto operation = AssetLoader::Load<T>(_key);
        AssetLoader::Release(std::exchange(_operation, operation));
        return operation;
    }

    // The load that it holds, or else a new one.
    template <class T>
    AssetOperation<T> ReuseOrLoad() {
        return IsValid() ? AssetOperation<T>(_operation) : Load<T>();
    }

    void ReleaseAsset() { AssetLoader::Release(std::exchange(_operation, {})); }

    // Whether an authoring tool may offer that object, or the asset at that path, for this reference.
    virtual bool ValidateAsset(const Object& /*object*/) { return true; }
    virtual bool ValidateAsset(std::string_view /*path*/) { return true; }

private:
    std::string _key;
    AssetHandle _operation;
};

// A reference to an asset of a known type.
template <class T>
class AssetReferenceOf : public AssetReference {
public:
    using AssetReference::AssetReference;
};

}  // namespace Engine
