// A reference to a template that carries a TComponent. It keeps that component of the template and of its last
// instance.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/assets/asset_reference.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/assets/loading_scope.h"
#include "framework/assets/template_access.h"

namespace Quendel {

template <class TComponent>
class ComponentRef : public Engine::Object, public Engine::AssetReference {
public:
    Engine::Ref<TComponent> instance;
    // The full type name of the component that ValidateAsset found.
    std::string type;
    Engine::Ref<TComponent> asset;
    bool loading = false;

    using AssetReference::AssetReference;

    Engine::Task<Engine::Ref<TComponent>> LoadAssetAsync() {
        if (asset) co_return asset;
        const LoadingScope scope(*this, loading);
        // A failed load is not reused, so that the next call tries again.
        if (Operation().Status() == Engine::AssetStatus::Failed) ReleaseAsset();
        asset = TemplateAccess::ComponentOf<TComponent>(co_await ReuseOrLoad<Engine::Prefab>());
        TemplateAccess::Log("Load Asset Bundle ", asset.Get());
        co_return asset;
    }

    Engine::Task<> IELoadAsset() { return Engine::IgnoreResult(LoadAssetAsync()); }

    // Always makes a new instance, which keeps the name that the loader gave it.
    Engine::Task<Engine::Ref<TComponent>> InstantiateAsync(Engine::Node* parent, bool defaultActive = false) {
        const LoadingScope scope(*this, loading);
        m_operation = Engine::AssetLoader::Instantiate(Key(), parent, TemplateAccess::ActivationOf(defaultActive));
        instance = TemplateAccess::ComponentOf<TComponent>(co_await m_operation);
        TemplateAccess::Log("Instantiate Asset Bundle ", instance.Get());
        co_return instance;
    }

    // Does nothing when there is an instance. The asset must have been loaded.
    void Instantiate(Engine::Node* parent, bool defaultActive = false) {
        if (!instance) instance = TemplateAccess::Copy(*asset, parent, defaultActive);
    }

    void Unload() {
        Engine::Log::Guarded([this] {
            constexpr std::string_view kUnloaded = "Unload asset bundle success ";
            if (instance && Engine::AssetLoader::ReleaseInstance(m_operation)) {
                TemplateAccess::Log(kUnloaded, instance.Get());
            }
            if (!asset) return;
            ReleaseAsset();
            TemplateAccess::Log(kUnloaded, std::exchange(asset, nullptr).Get());
        });
    }

    // Whether an Other is a TComponent.
    template <class Other>
    static constexpr bool HasType() {
        return std::derived_from<Other, TComponent>;
    }

    bool ValidateAsset(const Engine::Object& object) override {
        const auto* node = dynamic_cast<const Engine::Node*>(&object);
        const TComponent* component = node && node->IsPrototype() ? node->Get<TComponent>() : nullptr;
        if (component) type = Engine::FullTypeName(typeid(*component));
        return component != nullptr;
    }
    bool ValidateAsset(std::string_view /*path*/) override { return false; }

private:
    Engine::AssetOperation<Engine::Ref<Engine::Node>> m_operation;
};

}  // namespace Quendel
