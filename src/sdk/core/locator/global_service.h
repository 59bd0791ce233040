// The base of a service interface: `class IAdService : public IGlobalService<IAdService>`, reached as
// `IAdService::Global()->Show()`.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/type_name.h"
#include "sdk/core/debugger.h"
#include "sdk/core/locator/service_locator.h"

namespace Nobrin {

// A service that may be missing. Using a missing one throws, as an absent Ref does. Not to be kept across frames.
template <class T>
class ServicePtr {
public:
    explicit ServicePtr(T* service) : _service(service) {}

    T* Get() const { return _service; }
    explicit operator bool() const { return _service != nullptr; }
    T& operator*() const {
        if (_service == nullptr) Engine::ThrowAbsentRef();
        return *_service;
    }
    T* operator->() const { return &**this; }

private:
    T* _service;
};

template <class T>
class IGlobalService {
public:
    virtual ~IGlobalService() = default;

    // A miss is reported on the SDK log; Exist is silent.
    static ServicePtr<T> Global() {
        T* service = ServiceLocator::Global()->TryGet<T>();
        if (service == nullptr) Debugger::LogError(Engine::ShortTypeName<T>() + " is null!");
        return ServicePtr<T>(service);
    }
    static bool Exist() { return ServiceLocator::Global()->TryGet<T>() != nullptr; }

    // The first registration wins. A service given by reference lasts for the run or is an Engine::Object.
    static void Register(T& service) { ServiceLocator::Global()->Register<T>(service); }
    static void Register(std::shared_ptr<T> service) { ServiceLocator::Global()->Register<T>(std::move(service)); }
};

}  // namespace Nobrin
