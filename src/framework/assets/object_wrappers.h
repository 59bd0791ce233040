// Holders that store a reference under a general type and hand it out as a more specific one.
#pragma once

#include <memory>
#include <utility>

#include "engine/assets/asset_reference.h"
#include "engine/core/ref.h"

namespace Quendel {

template <class T>
class EngineObjectWrapper {
public:
    explicit EngineObjectWrapper(Engine::Ref<Engine::Object> object = {}) : value(object) {}

    // Absent when the object is gone or is not a T.
    Engine::Ref<T> Value() const { return value.As<T>(); }

private:
    Engine::Ref<Engine::Object> value;
};

template <class T>
class AssetReferenceWrapper {
public:
    explicit AssetReferenceWrapper(std::shared_ptr<Engine::AssetReference> reference = {})
        : value(std::move(reference)) {}

    // Null when there is no reference or it is not a T.
    std::shared_ptr<T> Value() const { return std::dynamic_pointer_cast<T>(value); }

private:
    std::shared_ptr<Engine::AssetReference> value;
};

}  // namespace Quendel
