// The panel of one debugger category in the SDK debugger: its title, its fields, then its buttons. It reads them again
// each time it is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/debug/debug_option.h"
#include "sdk/debugger/debugger_category.h"

namespace Nobrin {

class DebuggerElement {
public:
    std::string txtCategoryName;

    // The category must outlive the panel.
    void Set(IDebuggerCategory* category);
    // Nothing without a category. A category that fails to give its rows throws from here.
    void DrawDebugger();
    void ClearDynamicElements() { _dynamicElements.clear(); }

    Engine::DebugCategory Panel() const;

private:
    void CreateFields(const std::vector<DebuggerField>& fields);
    void CreateButtons(const std::vector<DebuggerButton>& buttons);
    void CreateField(const DebuggerField& field);
    void CreateButton(const DebuggerButton& button);

    IDebuggerCategory* _category = nullptr;
    // The rows and buttons that this panel made.
    std::vector<Engine::DebugOption> _dynamicElements;
};

}  // namespace Nobrin
