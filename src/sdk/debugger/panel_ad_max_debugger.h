// A developers' panel that lists every ad unit of the running provider with its state and value. A tap on a row loads
// a unit that is idle or has failed, and shows one that is loaded.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "sdk/ad_units/ad_unit.h"

namespace Nobrin {

class PanelAdMaxDebugger {
public:
    static constexpr const char* kTitle = "PanelAdMaxDebugger";

    static void Show();
    static void Close();
};

// One row of the panel.
class AdUnitVisualizer {
public:
    explicit AdUnitVisualizer(Advertisement::Max::AdUnit& unit) : _unit(&unit) {}

    std::string txtId() const;
    std::string txtState() const;
    std::string txtRevenue() const;
    Engine::Color TextColor() const { return StateColor(_unit->State); }
    void OnClick() const;

    static Engine::Color StateColor(Advertisement::Max::EAdUnitState state);

private:
    Advertisement::Max::AdUnit* _unit;
};

}  // namespace Nobrin
