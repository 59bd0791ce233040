// One-shot components that make the locator on their node the global one, or its scene's.
#pragma once

#include "engine/scene/component.h"

namespace Nobrin {

class ServiceLocator;

class Bootstrapper : public Engine::Component {
public:
    // The locator on the same node; one is added when it has none.
    ServiceLocator& Container();
    // Only the first call counts, and only on the first bootstrapper of a node.
    void BootstrapOnDemand();

protected:
    void OnCreate() override { BootstrapOnDemand(); }
    virtual void Bootstrap() = 0;

private:
    bool _hasBeenBootstrapped = false;
};

class ServiceLocatorGlobal final : public Bootstrapper {
public:
    explicit ServiceLocatorGlobal(bool persistAcrossScenes = true) : _persistAcrossScenes(persistAcrossScenes) {}

private:
    void Bootstrap() override;

    bool _persistAcrossScenes;
};

class ServiceLocatorScene final : public Bootstrapper {
private:
    void Bootstrap() override;
};

}  // namespace Nobrin
