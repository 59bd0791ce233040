// A read-only row of a debugger category: a name and its value.
#pragma once

#include <string>
#include <utility>

#include "engine/debug/debug_option.h"

namespace Nobrin {

class DebuggerElementField {
public:
    std::string title;
    std::string value;

    void Set(std::string fieldTitle, std::string fieldValue) {
        title = std::move(fieldTitle);
        value = std::move(fieldValue);
    }

    Engine::DebugOption Row() const {
        return Engine::DebugOption::Text(title, [shown = value] { return shown; });
    }
};

}  // namespace Nobrin
