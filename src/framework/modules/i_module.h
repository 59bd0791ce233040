// A long-lived service that ModuleManager starts, ticks and shuts down.
#pragma once

#include <string>

namespace Quendel::ModulePattern {

class IModule {
public:
    virtual ~IModule() = default;

    // Any text; it is used only in messages.
    virtual std::string ModuleID() const = 0;
    // Called for modules that the manager creates, not for those that register themselves.
    virtual void Initialize() = 0;
    // Once a frame.
    virtual void Tick() = 0;
    // Called on removal, not on unregistering.
    virtual void Shutdown() = 0;
};

}  // namespace Quendel::ModulePattern
