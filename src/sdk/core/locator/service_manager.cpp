/*
 * Maps each type to an untyped service pointer, plus a handle when the service is an engine
 * object. Both ways of registering end in Add, and each lookup goes through Find, which hides
 * entries whose object has been destroyed.
 */
#include "sdk/core/locator/service_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Nobrin {

ServiceManager& ServiceManager::Register(ServiceType type, Engine::Object& service) {
    void* address = type.cast(service);
    if (address == nullptr) throw std::invalid_argument("Type of service does not match type of service interface");
    // Sharing ownership with an empty pointer stores the address without owning it, so dropping
    // the entry never deletes the service.
    return Add(type.type, std::shared_ptr<void>(std::shared_ptr<void>(), address), &service);
}

std::vector<std::pair<std::type_index, void*>> ServiceManager::RegisteredServices() const {
    std::vector<std::pair<std::type_index, void*>> services;
    for (const auto& [type, entry] : _services) {
        if (void* service = Find(type)) services.emplace_back(type, service);
    }
    return services;
}

ServiceManager& ServiceManager::Add(std::type_index type, std::shared_ptr<void> service, const Engine::Object* object) {
    if (Find(type) != nullptr) {
        Engine::Log::Error("ServiceManager.Register: Service of type {} already registered",
                           Engine::FullTypeName(type));
    } else {
        // An entry may still be here when Find gave null, because its object is dead or its
        // pointer is null. It has to be overwritten, which a plain insert might not do.
        _services.insert_or_assign(type,
                                   {std::move(service), object != nullptr ? object->GetHandle() : Engine::Handle{}});
    }
    return *this;
}

void* ServiceManager::Find(std::type_index type) const {
    const Entry* entry = _services.Find(type);
    // An empty handle means the service is no engine object, so there is no lifetime to check.
    const bool usable = entry != nullptr && (entry->object == Engine::Handle{} || entry->object.IsAlive());
    return usable ? entry->service.get() : nullptr;
}

void* ServiceManager::Require(std::type_index type) const {
    if (void* service = Find(type)) return service;
    throw std::invalid_argument("ServiceManager.Get: Service of type " + Engine::FullTypeName(type) +
                                " not registered");
}

}  // namespace Nobrin
