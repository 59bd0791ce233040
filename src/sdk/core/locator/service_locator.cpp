/*
 * Keeps one global locator and one per scene, and walks from locator to locator until one has the
 * wanted service. Bootstrappers claim those places through ConfigureAsGlobal and
 * ConfigureForScene; the first claim holds until that locator is destroyed or the statics are
 * reset. A lookup may itself run a bootstrapper that has not run yet, so it does not depend on the
 * order in which components are created.
 */
#include "sdk/core/locator/service_locator.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "sdk/core/locator/bootstrapper.h"

namespace Nobrin {
namespace {

struct Locators {
    Engine::Ref<ServiceLocator> global;
    // By the scene's instance id.
    std::unordered_map<int32_t, Engine::Ref<ServiceLocator>> sceneContainers;
};

Locators& TheLocators() {
    return Engine::Immortal<Locators>();
}

Engine::Ref<ServiceLocator> LocatorOf(const Engine::Scene& scene) {
    const auto& containers = TheLocators().sceneContainers;
    const auto found = containers.find(scene.InstanceId());
    return found != containers.end() ? found->second : nullptr;
}

}  // namespace

Engine::Ref<ServiceLocator> ServiceLocator::Global() {
    if (TheLocators().global) return TheLocators().global;

    auto* bootstrapper = Engine::Scenes::FindFirst<ServiceLocatorGlobal>();
    if (bootstrapper == nullptr)
        bootstrapper = &Engine::Node::Create("ServiceLocator [Global]").Add<ServiceLocatorGlobal>();
    // Has no effect if the bootstrapper has already run; otherwise ConfigureAsGlobal fills the
    // reference read below.
    bootstrapper->BootstrapOnDemand();
    return TheLocators().global;
}

Engine::Ref<ServiceLocator> ServiceLocator::For(const Engine::Component& behaviour) {
    ServiceLocator* nearest = behaviour.GetNode().GetInParents<ServiceLocator>();
    return nearest != nullptr ? nearest : ForSceneOf(behaviour);
}

Engine::Ref<ServiceLocator> ServiceLocator::ForSceneOf(const Engine::Component& behaviour) {
    const Engine::Scene* scene = behaviour.GetNode().GetScene();
    if (scene == nullptr) return Global();
    // A scene's own locator asks here for the next one to try, so it must not be handed itself.
    if (const auto known = LocatorOf(*scene); known && known.Get() != &behaviour) return known;

    // Only root nodes are searched, so a scene bootstrapper deeper in the tree is not found by
    // this loop.
    for (const Engine::Node* root : scene->Roots()) {
        auto* bootstrapper = root->Get<ServiceLocatorScene>();
        if (bootstrapper == nullptr || &bootstrapper->Container() == &behaviour) continue;
        bootstrapper->BootstrapOnDemand();
        return bootstrapper->Container();
    }
    return Global();
}

void ServiceLocator::ResetStatics() {
    TheLocators() = {};
}

// A refused locator keeps its services but is not made persistent.
void ServiceLocator::ConfigureAsGlobal(bool persistAcrossScenes) {
    Engine::Ref<ServiceLocator>& global = TheLocators().global;
    if (global.Get() == this) {
        Engine::Log::Warning("ServiceLocator.ConfigureAsGlobal: Already configured as global");
    } else if (global) {
        Engine::Log::Error("ServiceLocator.ConfigureAsGlobal: Another ServiceLocator is already configured as global");
    } else {
        global = this;
        if (persistAcrossScenes) GetNode().MakePersistent();
    }
}

void ServiceLocator::ConfigureForScene() {
    const Engine::Ref<Engine::Scene> scene = GetNode().GetScene();
    // Unlike the global case, a second call by the same locator is reported as an error too.
    if (LocatorOf(*scene)) {
        Engine::Log::Error(
            "ServiceLocator.ConfigureForScene: Another ServiceLocator is already configured for this scene");
    } else {
        TheLocators().sceneContainers[scene->InstanceId()] = this;
    }
}

ServiceLocator& ServiceLocator::Register(ServiceType type, Engine::Object& service) {
    _services.Register(type, service);
    return *this;
}

void ServiceLocator::OnDestroy() {
    if (TheLocators().global.Get() == this) TheLocators().global = nullptr;
    // Matched by locator, not by scene id, so the entry goes even if the node has since left that
    // scene.
    std::erase_if(TheLocators().sceneContainers, [this](const auto& entry) { return entry.second.Get() == this; });
}

// Returns the address under which the service was stored for exactly this type, which is what
// makes the cast in TryGet valid. A service in a nearer locator hides one of the same type farther
// along.
void* ServiceLocator::Resolve(std::type_index type) const {
    // Two locators that both claim a scene name each other as next, so the chain can come round again.
    std::vector<const ServiceLocator*> visited;
    for (const ServiceLocator* locator = this; locator != nullptr;) {
        if (void* service = locator->_services.Find(type)) return service;
        visited.push_back(locator);
        locator = locator->NextInHierarchy().Get();
        // Say A holds the scene and root B has a scene bootstrapper too: A leads to B and B back
        // to A. A was visited, so the walk jumps to the global locator, whose next is null, and
        // ends there.
        if (std::ranges::find(visited, locator) != visited.end()) locator = Global().Get();
    }
    return nullptr;
}

Engine::Ref<ServiceLocator> ServiceLocator::NextInHierarchy() const {
    if (TheLocators().global.Get() == this) return nullptr;
    // Starts at the parent because GetInParents also looks at the node it is called on, which
    // would give this locator again.
    const Engine::Node* parent = GetNode().Parent();
    ServiceLocator* above = parent != nullptr ? parent->GetInParents<ServiceLocator>() : nullptr;
    return above != nullptr ? above : ForSceneOf(*this);
}

void ServiceLocator::ThrowUnresolved(std::type_index type) {
    throw std::invalid_argument("Could not resolve type '" + Engine::FullTypeName(type) + "'.");
}

void ServiceLocator::ThrowUnregistered(std::type_index type) {
    throw std::invalid_argument("ServiceLocator.Get: Service of type " + Engine::FullTypeName(type) +
                                " not registered");
}

}  // namespace Nobrin
