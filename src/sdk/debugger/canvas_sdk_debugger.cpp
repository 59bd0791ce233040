/*
 * Keeps one overlay node, made from a prefab, and ties what the debug panels show to whether that
 * node is active. Creation runs the validators and builds both grids; each enabling redraws the
 * category panels and hands over a callback that assembles the content from those grids. Disabling
 * takes the panel off the screen, and destruction empties the shared reference so that the next
 * request builds a new node.
 */
#include "sdk/debugger/canvas_sdk_debugger.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/debug/debug_console.h"
#include "engine/scene/prefab.h"
#include "sdk/debugger/interface_inheritor_finder.h"

namespace Nobrin {
namespace {

Engine::Ref<Engine::Node>& TheInstance() {
    static Engine::Ref<Engine::Node> instance;
    return instance;
}

}  // namespace

void CanvasSdkDebugger::ShowVisualizer() {
    Engine::Ref<Engine::Node>& instance = TheInstance();
    if (!instance) CreateInstance();
    // CreateInstance logs and returns without a node when the prefab is missing, so the reference
    // has to be tested again.
    if (!instance) return;
    // Another panel may have taken the screen meanwhile: then the overlay counts as hidden, and shows afresh.
    if (instance->IsActive() && Engine::DebugPanels::ShownTitle() != kPrefabKey) instance->SetActive(false);
    instance->SetActive(true);
}

void CanvasSdkDebugger::CreateInstance() {
    const Engine::Prefab prefab = Engine::Prefab::Find(kPrefabKey);
    if (!prefab) {
        Engine::Log::Error("CanvasSdkDebugger prefab not found in Resources folder");
        return;
    }
    TheInstance() = prefab.Instantiate();
}

void CanvasSdkDebugger::Build(Engine::Node& root) {
    root.Add<CanvasSdkDebugger>();
}

std::vector<Engine::DebugCategory> CanvasSdkDebugger::Categories() const {
    std::vector<Engine::DebugCategory> shown;
    Engine::DebugCategory checks{.name = "Validators"};
    // The button holds a reference to the component and tests it when pressed, so a press after
    // the component is gone does nothing. The const_cast is needed because Close is not const.
    checks.options.push_back(
        Engine::DebugOption::Action("Close", [self = Engine::Ref(const_cast<CanvasSdkDebugger*>(this))] {
            if (self) self->Close();
        }));
    for (const ValidatorElement& row : validationGrid) {
        checks.options.push_back(row.Row());
    }
    shown.push_back(std::move(checks));
    for (const DebuggerElement& panel : categoryGrid) {
        shown.push_back(panel.Panel());
    }
    return shown;
}

void CanvasSdkDebugger::Close() {
    // The node is only deactivated, so the validator results survive until the next showing;
    // OnDisable then hides the panel.
    GetNode().SetActive(false);
}

void CanvasSdkDebugger::OnCreate() {
    InitializeValidators();
    InitializeCategories();
}

void CanvasSdkDebugger::OnEnable() {
    for (DebuggerElement& panel : categoryGrid) {
        panel.DrawDebugger();
    }
    Engine::DebugPanels::Show(kPrefabKey, [self = Engine::Ref(this)] {
        return self ? self->Categories() : std::vector<Engine::DebugCategory>{};
    });
}

void CanvasSdkDebugger::OnDisable() {
    // The title is compared first so that closing this overlay does not hide another panel that
    // has since taken the screen.
    if (Engine::DebugPanels::ShownTitle() == kPrefabKey) Engine::DebugPanels::Hide();
}

void CanvasSdkDebugger::OnDestroy() {
    // Only the node that the shared reference points at may clear it; destroying some other copy
    // leaves the current overlay reachable.
    if (TheInstance().Get() == &GetNode()) TheInstance() = nullptr;
}

void CanvasSdkDebugger::InitializeValidators() {
    ClearChildren(validationGrid);
    _validators = InterfaceInheritorFinder::CreateInstancesOfAllInheritors<IValidator>();
    for (const auto& validator : _validators) {
        CreateValidatorElement(*validator);
    }
}

void CanvasSdkDebugger::InitializeCategories() {
    // The panels hold raw pointers into _categories, so they must go before the next line destroys
    // the old categories.
    ClearChildren(categoryGrid);
    _categories = InterfaceInheritorFinder::CreateInstancesOfAllInheritors<IDebuggerCategory>();
    for (const auto& category : _categories) {
        CreateCategoryElement(category.get());
    }
}

void CanvasSdkDebugger::CreateValidatorElement(const IValidator& validator) {
    validationGrid.emplace_back().Set(&validator);
}

void CanvasSdkDebugger::CreateCategoryElement(IDebuggerCategory* category) {
    try {
        // The panel is filled before it joins the grid: if the category throws while being read,
        // no half-built panel is left behind.
        DebuggerElement panel;
        panel.Set(category);
        categoryGrid.push_back(std::move(panel));
    } catch (const std::exception& error) {
        const std::string name = category != nullptr ? category->Name() : "";
        Engine::Log::Warning("Failed to create category element for " + name + ": " + error.what());
    }
}

}  // namespace Nobrin
