/*
 * Wraps typed getters and setters into the text functions that a DebugOption stores. Reading
 * converts the value to text; writing parses the text and calls the setter only when that
 * succeeds.
 */
#include "engine/debug/debug_option.h"

#include "engine/core/format.h"

namespace Engine {
namespace {

template <class T, class Parse>
DebugOption Field(DebugOption::Kind kind, std::string name, std::function<T()> get, std::function<void(T)> set,
                  Parse parse) {
    DebugOption option{.kind = kind, .name = std::move(name), .read = [get = std::move(get)] { return ToText(get()); }};
    // An empty `write` is what marks a field as read-only, both for Apply and for the console's
    // widgets.
    if (!set) return option;
    option.write = [set = std::move(set), parse](std::string_view text) {
        const std::optional<T> value = parse(text);
        if (value) set(*value);
        // Text that doesn't parse leaves the field as it was and reports false.
        return value.has_value();
    };
    return option;
}

}  // namespace

DebugOption DebugOption::Action(std::string name, std::function<void()> run) {
    // The kind keeps its default, Action. The text is ignored, and running counts as success.
    return {.name = std::move(name), .write = [run = std::move(run)](std::string_view) {
                run();
                return true;
            }};
}

DebugOption DebugOption::Bool(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    return Field(Kind::Bool, std::move(name), std::move(get), std::move(set), ParseBool);
}

DebugOption DebugOption::Int(std::string name, std::function<int32_t()> get, std::function<void(int32_t)> set) {
    return Field(Kind::Int, std::move(name), std::move(get), std::move(set), ParseInt);
}

DebugOption DebugOption::Text(std::string name, std::function<std::string()> get,
                              std::function<void(std::string)> set) {
    return Field(Kind::Text, std::move(name), std::move(get), std::move(set),
                 [](std::string_view text) { return std::string(text); });
}

// Called on a temporary, so it chains: `Int(...).Within(0, 9).ShownAs("Lives")`. The name is
// untouched and still finds the option.
DebugOption DebugOption::ShownAs(std::string text) && {
    label = std::move(text);
    return std::move(*this);
}

DebugOption DebugOption::Within(int32_t lowest, int32_t highest) && {
    range = {lowest, highest};
    return std::move(*this);
}

}  // namespace Engine
