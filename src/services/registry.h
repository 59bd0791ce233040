// Where the host puts the outside services it has chosen, and where the game finds them, each under its interface.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/type_name.h"

namespace Services {

namespace Detail {

template <class Interface>
struct Slot {
    std::shared_ptr<Interface> service;
};

[[noreturn]] void ThrowNotInstalled(std::string_view name);

}  // namespace Detail

// `Install<AnalyticsService>(std::make_shared<LocalAnalytics>())`. Null takes the service away.
template <class Interface>
void Install(std::type_identity_t<std::shared_ptr<Interface>> service) {
    Engine::Immortal<Detail::Slot<Interface>>().service = std::move(service);
}

// Null when none is installed.
template <class Interface>
Interface* Find() {
    return Engine::Immortal<Detail::Slot<Interface>>().service.get();
}

// Throws std::logic_error when none is installed.
template <class Interface>
Interface& Get() {
    Interface* service = Find<Interface>();
    if (service == nullptr) Detail::ThrowNotInstalled(Engine::ShortTypeName<Interface>());
    return *service;
}

}  // namespace Services
