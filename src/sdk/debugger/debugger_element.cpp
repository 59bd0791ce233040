/*
 * Turns a category into a list of debug options and keeps that list until the next draw. Set binds
 * the category and draws at once, DrawDebugger rebuilds the rows, and Panel hands out a copy of
 * them without reading the category again.
 */
#include "sdk/debugger/debugger_element.h"

#include "sdk/debugger/debugger_element_field.h"

namespace Nobrin {

void DebuggerElement::Set(IDebuggerCategory* category) {
    _category = category;
    DrawDebugger();
}

void DebuggerElement::DrawDebugger() {
    if (_category == nullptr) return;
    txtCategoryName = _category->Name();
    // Without this, a second draw of one field and two buttons would leave six rows instead of
    // three.
    ClearDynamicElements();
    CreateFields(_category->Fields());
    CreateButtons(_category->Buttons());
}

Engine::DebugCategory DebuggerElement::Panel() const {
    return {.name = txtCategoryName, .options = _dynamicElements};
}

void DebuggerElement::CreateFields(const std::vector<DebuggerField>& fields) {
    for (const DebuggerField& field : fields) {
        CreateField(field);
    }
}

void DebuggerElement::CreateButtons(const std::vector<DebuggerButton>& buttons) {
    for (const DebuggerButton& button : buttons) {
        CreateButton(button);
    }
}

void DebuggerElement::CreateField(const DebuggerField& field) {
    DebuggerElementField row;
    row.Set(field.Name, field.Value);
    _dynamicElements.push_back(row.Row());
}

void DebuggerElement::CreateButton(const DebuggerButton& button) {
    // The action is copied because the button list is a temporary of DrawDebugger; an empty action
    // makes the press do nothing.
    _dynamicElements.push_back(Engine::DebugOption::Action(button.Name, [action = button.Action] {
        if (action) action();
    }));
}

}  // namespace Nobrin
