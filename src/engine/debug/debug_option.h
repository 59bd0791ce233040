// A button or a field that the game offers to its developers. Values travel as text, so that the console and a test
// script can both set them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace Engine {

struct DebugOption {
    enum class Kind { Action, Bool, Int, Text, Choice };

    // A field without a setter is read-only.
    static DebugOption Action(std::string name, std::function<void()> run);
    static DebugOption Bool(std::string name, std::function<bool()> get, std::function<void(bool)> set = {});
    static DebugOption Int(std::string name, std::function<int32_t()> get, std::function<void(int32_t)> set = {});
    static DebugOption Text(std::string name, std::function<std::string()> get,
                            std::function<void(std::string)> set = {});
    template <DescribedEnum E>
    static DebugOption Choice(std::string name, E& field) {
        const auto write = [&field](std::string_view text) {
            const std::optional<E> value = ParseEnum<E>(text);
            field = value.value_or(field);
            return value.has_value();
        };
        return {.kind = Kind::Choice,
                .name = std::move(name),
                .choices = EnumNames<E>(),
                .read = [&field] { return EnumName(field); },
                .write = write};
    }

    DebugOption ShownAs(std::string text) &&;
    // The console keeps an Int within these, both included.
    DebugOption Within(int32_t lowest, int32_t highest) &&;

    // Sets the field or runs the action. False when the field is read-only or the text is not a value of its kind.
    bool Apply(std::string_view value = {}) const { return write && write(value); }

    Kind kind = Kind::Action;
    std::string name;
    // Shown in place of the name, when there is one.
    std::string label;
    std::vector<std::string> choices;
    std::optional<std::pair<int32_t, int32_t>> range;
    std::function<std::string()> read;
    std::function<bool(std::string_view)> write;
    // For a read-only field: the colour of its value, read with it.
    std::function<Color()> readColor;
};

struct DebugCategory {
    std::string name;
    std::vector<DebugOption> options;
    // Lower comes first; equals stay in the order they were added.
    int priority = 0;
};

}  // namespace Engine
