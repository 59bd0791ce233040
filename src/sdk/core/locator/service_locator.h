// Finds services by type. A lookup that misses goes on to the locator of an ancestor, then the scene's, then the global
// one. Most code goes through IGlobalService.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/scene/component.h"
#include "sdk/core/locator/service_manager.h"

namespace Nobrin {

class ServiceLocator final : public Engine::Component {
public:
    // Made on first use. Absent only when the scene's own global bootstrapper has run without becoming global.
    static Engine::Ref<ServiceLocator> Global();
    // The locator on the component's node or nearest above it, else its scene's, else the global one.
    static Engine::Ref<ServiceLocator> For(const Engine::Component& behaviour);
    // The locator of the component's scene, unless that is the component itself; else the global one.
    static Engine::Ref<ServiceLocator> ForSceneOf(const Engine::Component& behaviour);
    static void ResetStatics();

    void ConfigureAsGlobal(bool persistAcrossScenes);
    void ConfigureForScene();

    // T is never deduced, since a service is found under that very type only. See ServiceManager for lifetimes.
    template <class T>
    ServiceLocator& Register(std::type_identity_t<T>& service) {
        _services.Register<T>(service);
        return *this;
    }
    template <class T>
    ServiceLocator& Register(std::type_identity_t<std::shared_ptr<T>> service) {
        _services.Register<T>(std::move(service));
        return *this;
    }
    ServiceLocator& Register(ServiceType type, Engine::Object& service);

    // Null when no locator along the way has one.
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(Resolve(typeid(T)));
    }
    // These two throw std::invalid_argument instead.
    template <class T>
    T& Get() const {
        T* service = TryGet<T>();
        if (service == nullptr) ThrowUnresolved(typeid(T));
        return *service;
    }
    template <class T>
    ServiceLocator& Get(T*& service) {
        service = TryGet<T>();
        if (service == nullptr) ThrowUnregistered(typeid(T));
        return *this;
    }

private:
    void OnDestroy() override;

    void* Resolve(std::type_index type) const;
    Engine::Ref<ServiceLocator> NextInHierarchy() const;
    [[noreturn]] static void ThrowUnresolved(std::type_index type);
    [[noreturn]] static void ThrowUnregistered(std::type_index type);

    ServiceManager _services;
};

}  // namespace Nobrin
