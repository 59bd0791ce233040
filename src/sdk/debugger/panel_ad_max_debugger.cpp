/*
 * Shows the ad units as a debug panel whose content is rebuilt by Build each time the panel asks
 * for it. Build puts fixed actions first, then a section each for the interstitial and rewarded
 * units that the providers report. Every unit becomes a button and a state line, both working
 * through an AdUnitVisualizer, which holds only a pointer and so reads the unit's present state.
 */
#include "sdk/debugger/panel_ad_max_debugger.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/debug/debug_console.h"
#include "sdk/core/ad_service.h"
#include "sdk/core/ad_services.h"

namespace Nobrin {

namespace {

using Advertisement::Max::AdUnit;
using Advertisement::Max::EAdUnitState;

// The units are the provider's, which lives for the run; they are looked up again every frame.
Engine::DebugCategory Rows(std::string name, const std::vector<AdUnit*>& units) {
    Engine::DebugCategory category{.name = std::move(name)};
    for (size_t i = 0; i < units.size(); ++i) {
        // The visualizer is captured by value below, since this local ends with the loop step; the
        // unit it points to must outlive the options.
        const AdUnitVisualizer row(*units[i]);
        category.options.push_back(Engine::DebugOption::Action(category.name + std::to_string(i), [row] {
                                       row.OnClick();
                                   }).ShownAs(row.txtId()));
        // The index and the word "State" keep the option names distinct: the first interstitial
        // gives "Interstitial0" and "InterstitialState0".
        Engine::DebugOption state = Engine::DebugOption::Text(
            category.name + "State" + std::to_string(i), [row] { return row.txtState() + "  " + row.txtRevenue(); });
        // The label is blank because the button above already carries the unit's identifiers.
        state.label = " ";
        state.readColor = [row] { return row.TextColor(); };
        category.options.push_back(std::move(state));
    }
    return category;
}

std::vector<Engine::DebugCategory> Build() {
    std::vector<Engine::DebugCategory> categories;
    categories.push_back(
        {.name = "Actions",
         .options = {
             Engine::DebugOption::Action("Close", [] { PanelAdMaxDebugger::Close(); }),
             Engine::DebugOption::Action("Show Interstitial",
                                         [] {
                                             IAdService::Global()->ShowInterstitial(
                                                 "visualier", [] { Engine::Log::Info("Interstitial closed"); });
                                         }),
             Engine::DebugOption::Action("Show Rewarded",
                                         [] {
                                             IAdService::Global()->ShowRewardedVideo(
                                                 "visualier", [] { Engine::Log::Info("Rewarded"); }, {});
                                         }),
         }});
    // Existence is tested before Global is used, so without a provider the section is still
    // listed, just with no rows.
    const std::vector<AdUnit*> interstitials = IDebuggerInterstitialProvider::Exist()
                                                   ? IDebuggerInterstitialProvider::Global()->InterstitialIds()
                                                   : std::vector<AdUnit*>();
    const std::vector<AdUnit*> rewarded =
        IDebuggerRewardProvider::Exist() ? IDebuggerRewardProvider::Global()->RewardIds() : std::vector<AdUnit*>();
    categories.push_back(Rows("Interstitial", interstitials));
    categories.push_back(Rows("Rewarded", rewarded));
    return categories;
}

}  // namespace

void PanelAdMaxDebugger::Show() {
    // Build itself is passed, not its result, so that units which appear later are picked up.
    Engine::DebugPanels::Show(kTitle, Build);
}

void PanelAdMaxDebugger::Close() {
    // Leaves the screen alone when a different panel is being shown.
    if (Engine::DebugPanels::ShownTitle() == kTitle) Engine::DebugPanels::Hide();
}

std::string AdUnitVisualizer::txtId() const {
    return _unit->Identifier + "\n" + _unit->AdId;
}

std::string AdUnitVisualizer::txtState() const {
    return Engine::EnumName(_unit->State);
}

std::string AdUnitVisualizer::txtRevenue() const {
    // A value of exactly zero shows as nothing; 1.5 shows as "$1.50".
    return _unit->Ecpm == 0 ? "" : fmt::format("${:.2f}", _unit->Ecpm);
}

Engine::Color AdUnitVisualizer::StateColor(EAdUnitState state) {
    switch (state) {
        case EAdUnitState::Loading: return {1, 0.922f, 0.016f, 1};
        case EAdUnitState::Loaded: return {0, 1, 0, 1};
        case EAdUnitState::LoadFailed: return {1, 0, 0, 1};
        case EAdUnitState::Displayed: return {0, 1, 1, 1};
        // States without a colour of their own, such as None, are white.
        default: return {1, 1, 1, 1};
    }
}

void AdUnitVisualizer::OnClick() const {
    // A tap in any other state, such as Loading or Displayed, is ignored, so tapping again during
    // a load does not start a second one.
    if (_unit->State == EAdUnitState::None || _unit->State == EAdUnitState::LoadFailed) {
        // Nothing is passed to report back to; the row shows the outcome by reading the unit's
        // State.
        _unit->Load(nullptr, nullptr);
    } else if (_unit->State == EAdUnitState::Loaded) {
        _unit->Show();
    }
}

}  // namespace Nobrin
