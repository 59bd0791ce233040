// A sample module that is a scene component, and so registers and unregisters itself.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/modules/i_module.h"

namespace Quendel::ModulePattern::Example {

class BehaviourModuleExample : public Engine::Component, public IModule {
public:
    std::string ModuleID() const override;
    void Initialize() override { Report("Initialized"); }
    void Tick() override {}
    void Shutdown() override { Report("Shut down"); }

    void DoBehaviourThing() const { Report("Doing its thing"); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Report(std::string_view what) const;

    bool m_isRegistered = false;
};

}  // namespace Quendel::ModulePattern::Example
