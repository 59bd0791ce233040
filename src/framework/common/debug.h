// The framework's development log. It is silent, errors included, unless the preference "EnabledLog" is 1; whatever
// must always be reported goes to Engine::Log. For dumps of whole records, see debug_json.h.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Quendel::Debug {

// Read from the preferences once, on first use.
bool Enabled();
void SetEnabled(bool enabled);
// Raised after the switch has changed.
Engine::Event<>& OnEnabled();

// With `showTime` the local date and time stand in place of the "[H] " prefix.
void Log(std::string_view message, bool showTime = false);
void LogWarning(std::string_view message, bool showTime = false);
void LogError(std::string_view message, bool showTime = false);
void LogException(const std::exception& failure, bool showTime = false);

// Color::Clear() stands for yellow.
void Log(std::string_view message, Engine::Color color);
void Log(std::string_view title, std::string_view message, Engine::Color color);
// A second text would otherwise be taken for `showTime`.
void Log(std::string_view, const char*) = delete;

// In the dumps an item is anything that Engine::ToText takes, and an empty optional is a null item.
// "[H] text{a, null, c}"
template <class Range>
void LogArray(const Range& array, std::string_view additionalText = {}) {
    if (!Enabled()) return;
    std::vector<std::string> items;
    for (const auto& item : array) {
        if constexpr (requires { item.has_value(); }) {
            items.push_back(item ? Engine::ToText(item) : "null");
        } else {
            items.push_back(Engine::ToText(item));
        }
    }
    Log(std::string(additionalText) + '{' + Engine::Strings::Join(items, ", ") + '}');
}

// "[H] text{a,,c}"
template <class Range>
void LogList(const Range& list, std::string_view additionalText = {}) {
    if (Enabled()) Log(std::string(additionalText) + '{' + Engine::Strings::Join(list, ",") + '}');
}

// "[H] text{{x:1},{y:2}}"
template <class Map>
void LogDictionary(const Map& dict, std::string_view additionalText = {}) {
    if (!Enabled()) return;
    std::vector<std::string> entries;
    for (const auto& [key, value] : dict) {
        entries.push_back('{' + Engine::ToText(key) + ':' + Engine::ToText(value) + '}');
    }
    LogList(entries, additionalText);
}

// "[H] {1,,2}": the gaps show which of the values are null.
template <class... Values>
void LogNull(const Values&... values) {
    if (Enabled()) LogList(std::vector<std::string>{Engine::ToText(values)...});
}

// Appends the game time, the frame count and `context` to the file; only in authoring tools, with the switch on.
void LogToFile(std::string_view context, std::string_view fileName, bool deleteAfterQuit = true);
// Writes <fileName>.txt in the data folder, whatever the switch says. Throws std::runtime_error when it cannot.
void WriteFile(std::string_view content, std::string_view fileName);

// Marks an expectation for the reader; a false condition is not reported.
inline void Assert(bool /*condition*/, std::string_view /*log*/ = {}) {}

}  // namespace Quendel::Debug
