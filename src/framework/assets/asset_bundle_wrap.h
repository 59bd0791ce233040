// A template that is loaded on first need, and the one instance made from it. A load that is waiting when the wrap is
// destroyed does not resume.
#pragma once

#include <string>
#include <utility>

#include "engine/core/strings.h"
#include "framework/assets/component_ref.h"
#include "framework/common/debug.h"

namespace Quendel {

template <class T>
class AssetBundleWrap : public Engine::Object {
public:
    // Where the instance is made.
    Engine::Ref<Engine::Node> parent;
    // Its key is that of a registered prefab, such as Prefab::For<T>().Key().
    ComponentRef<T> reference;
    Engine::Ref<T> instance;

    AssetBundleWrap() = default;
    explicit AssetBundleWrap(std::string key, Engine::Node* parentNode = nullptr)
        : parent(parentNode), reference(std::move(key)) {}

    bool Loading() const { return _loading; }
    // The template's component.
    Engine::Ref<T> Asset() const { return _asset; }

    // Absent when the template has no T. It does not test Loading: callers do.
    Engine::Task<Engine::Ref<T>> LoadAsync() {
        if (_asset) co_return _asset;
        const LoadingScope scope(*this, _loading);
        const auto load = Engine::AssetLoader::Load<Engine::Prefab>(reference.Key());
        m_operation = load;
        _asset = TemplateAccess::ComponentOf<T>(co_await load);
        TemplateAccess::Log("Load Asset Bundle ", _asset.Get());
        co_return _asset;
    }

    Engine::Task<Engine::Ref<T>> InstantiateAsync(bool defaultActive = false) {
        if (_asset) Instantiate(defaultActive);
        if (instance) co_return instance;

        const LoadingScope scope(*this, _loading);
        const auto activation = TemplateAccess::ActivationOf(defaultActive);
        const auto instantiation = Engine::AssetLoader::Instantiate(reference.Key(), parent.Get(), activation);
        m_operation = instantiation;
        const Engine::Ref<Engine::Node> node = co_await instantiation;
        node->SetName(Engine::Strings::Replace(node->Name(), "(Clone)", ""));
        instance = node->Get<T>();
        TemplateAccess::Log("Instantiate Asset Bundle ", instance.Get());
        co_return instance;
    }

    // Does nothing when there is an instance. The asset must have been loaded.
    void Instantiate(bool defaultActive = false) {
        if (!instance) instance = TemplateAccess::Copy(*_asset, parent.Get(), defaultActive);
    }

    // Whether there is an instance now. If there is not, one is on its way.
    bool InstanceLoaded(bool active = false) {
        if (_asset) Instantiate(active);
        if (!instance && !_loading) StartFlow(IEInstantiate(active));
        return static_cast<bool>(instance);
    }

    Engine::Task<> IELoad() { return Engine::IgnoreResult(LoadAsync()); }
    Engine::Task<> IEInstantiate(bool defaultActive = false) {
        return Engine::IgnoreResult(InstantiateAsync(defaultActive));
    }

    // Destroys the instance and lets go of the template.
    void Unload() {
        Engine::Log::Guarded([this] {
            if (_asset) {
                TemplateAccess::Log("Unload Asset Bundle ", std::exchange(_asset, nullptr).Get());
                if (instance) instance->GetNode().Destroy();
                Engine::AssetLoader::Release(m_operation);
            } else if (instance) {
                const std::string name = instance->GetNode().Name();
                if (Engine::AssetLoader::ReleaseInstance(m_operation)) Debug::Log("Unload Asset Bundle " + name);
            }
        });
    }

private:
    bool _loading = false;
    Engine::Ref<T> _asset;
    Engine::AssetHandle m_operation;
};

}  // namespace Quendel
