// One panel of the SDK debugger: a title, read-only fields and buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "sdk/core/string_extension.h"

namespace Nobrin {

struct DebuggerButton {
    std::string Name;
    std::function<void()> Action;
};

struct DebuggerField {
    std::string Name;
    std::string Value;
};

class IDebuggerCategory {
public:
    virtual ~IDebuggerCategory() = default;

    virtual std::string Name() const = 0;
    virtual std::vector<DebuggerButton> Buttons() const = 0;
    virtual std::vector<DebuggerField> Fields() const = 0;
};

// Titled with T's name in words: AdMaxDebugger gives "Ad Max Debugger".
template <class T>
class DebuggerCategoryT : public IDebuggerCategory {
public:
    std::string Name() const override { return StringExtension::CamelCaseToWords(Engine::ShortTypeName<T>()); }
};

}  // namespace Nobrin
