// The SDK debugger's panel for the ad service: its readiness, and buttons that show and raise.
#pragma once

#include "sdk/debugger/debugger_category.h"

namespace Nobrin {

class AdServiceDebugger final : public IDebuggerCategory {
public:
    std::string Name() const override { return "AdService"; }
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override;
};

// The mediation tools: the panel of every unit, and the mediation service's own screen.
class AdMaxDebugger final : public DebuggerCategoryT<AdMaxDebugger> {
public:
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override { return {}; }
};

}  // namespace Nobrin
