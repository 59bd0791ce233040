// The services of one locator, each under the exact type it was registered as. The first registration of a type wins.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

namespace Nobrin {

// A service interface as a value, for registering an object under a type that is chosen at run time.
struct ServiceType {
    template <class T>
    static ServiceType Of() {
        return {typeid(T), [](Engine::Object& object) -> void* { return dynamic_cast<T*>(&object); }};
    }

    std::type_index type;
    // Null when the object is not of that type.
    void* (*cast)(Engine::Object&);
};

class ServiceManager {
public:
    // The service must outlive the manager, unless it is an Engine::Object: those count as unregistered once destroyed.
    template <class T>
    ServiceManager& Register(T& service) {
        return Register(std::shared_ptr<T>(std::shared_ptr<T>(), &service));
    }
    // The manager keeps this one alive.
    template <class T>
    ServiceManager& Register(std::shared_ptr<T> service) {
        const Engine::Object* object = nullptr;
        if constexpr (std::is_polymorphic_v<T>) object = dynamic_cast<const Engine::Object*>(service.get());
        return Add(typeid(T), std::move(service), object);
    }
    // Throws std::invalid_argument when the service is not of that type.
    ServiceManager& Register(ServiceType type, Engine::Object& service);

    // Null when there is none.
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    // Throws std::invalid_argument when there is none.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Require(typeid(T)));
    }

    // In the order of registration. Each address is that of the service as its registered type.
    std::vector<std::pair<std::type_index, void*>> RegisteredServices() const;

private:
    friend class ServiceLocator;

    struct Entry {
        std::shared_ptr<void> service;
        Engine::Handle object;
    };

    ServiceManager& Add(std::type_index type, std::shared_ptr<void> service, const Engine::Object* object);
    void* Find(std::type_index type) const;
    void* Require(std::type_index type) const;

    Engine::OrderedMap<std::type_index, Entry> _services;
};

}  // namespace Nobrin
