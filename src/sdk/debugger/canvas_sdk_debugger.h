// The developer overlay that shows at a glance whether the SDK is wired up: a status for every check, made once when
// the overlay is built, and a panel for every debugger category, drawn again each time the overlay is shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/debug/debug_option.h"
#include "engine/scene/component.h"
#include "sdk/debugger/debugger_element.h"
#include "sdk/debugger/interface_inheritor_finder.h"
#include "sdk/debugger/validator_element.h"

namespace Nobrin {

// The checks and the categories that the overlay lists.
template <>
std::vector<InheritorType<IValidator>> DeclaredInheritors<IValidator>();
template <>
std::vector<InheritorType<IDebuggerCategory>> DeclaredInheritors<IDebuggerCategory>();

class CanvasSdkDebugger final : public Engine::Component {
public:
    static constexpr const char* kPrefabKey = "CanvasSdkDebugger";

    // Builds the overlay on first use, or after it was destroyed, and shows it.
    static void ShowVisualizer();
    static void CreateInstance();
    // The template of the overlay.
    static void Build(Engine::Node& root);

    // What the overlay shows: the checks, with a close control first, then one panel per category.
    std::vector<Engine::DebugCategory> Categories() const;
    // Hides the overlay; the next ShowVisualizer shows it again.
    void Close();

    // A failure is reported, and the other categories are still built.
    void CreateCategoryElement(IDebuggerCategory* category);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitializeValidators();
    void InitializeCategories();
    void CreateValidatorElement(const IValidator& validator);
    template <class Row>
    static void ClearChildren(std::vector<Row>& parent) {
        parent.clear();
    }

    std::vector<std::unique_ptr<IValidator>> _validators;
    std::vector<std::unique_ptr<IDebuggerCategory>> _categories;
    // The rows of the checks, and the panels of the categories.
    std::vector<ValidatorElement> validationGrid;
    std::vector<DebuggerElement> categoryGrid;
};

}  // namespace Nobrin
