/*
 * Filters, formats and passes on the framework's log lines. The Log functions end in Write, which
 * checks the switch and adds the prefix, while the coloured forms first wrap their text in
 * rich-text tags. One shared Switch serves Enabled, SetEnabled and OnEnabled. The two file
 * functions bypass Write, and WriteFile ignores the switch as well.
 */
#include "framework/common/debug.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/app_info.h"
#include "engine/core/clock.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug_json.h"

namespace Quendel::Debug {
namespace {

using Engine::Log::Level;

constexpr std::string_view kSwitchKey = "EnabledLog";

struct Switch {
    // Any stored number other than 1 counts as off.
    bool enabled = Engine::Prefs::GetInt(kSwitchKey) == 1;
    Engine::Event<> changed;
};

void Write(Level level, std::string_view message, bool showTime) {
    if (!Enabled()) return;
    Engine::Log::Write(level, fmt::format("[{}] {}", showTime ? Engine::Clock::Now().ToString() : "H", message));
}

std::string Colored(std::string_view text, Engine::Color color) {
    constexpr float kUnsetBelow = 1e-10f;
    // Alpha counts in the sum, so opaque black gives 1 and stays black, while all zeros give 0 and
    // turn yellow. Squaring keeps negative channels from cancelling positive ones.
    if (const auto square = color * color; square.r + square.g + square.b + square.a < kUnsetBelow) {
        color = Engine::Color::Yellow();
    }
    // Clamping comes first so that each channel fits two hex digits: 1.5 becomes 1, then 255, then
    // FF.
    const auto byte = [](float channel) { return Engine::RoundToInt(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("<color=\"#{:02X}{:02X}{:02X}{:02X}\">{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

}  // namespace

bool Enabled() {
    return Engine::Immortal<Switch>().enabled;
}

void SetEnabled(bool enabled) {
    // The exchange stores the new value and compares the old one in a single step. Setting the
    // same value again neither writes the preference nor raises the event.
    if (std::exchange(Engine::Immortal<Switch>().enabled, enabled) == enabled) return;
    Engine::Prefs::SetInt(kSwitchKey, enabled ? 1 : 0);
    OnEnabled().Raise();
}

Engine::Event<>& OnEnabled() {
    return Engine::Immortal<Switch>().changed;
}

void Log(std::string_view message, bool showTime) {
    Write(Level::Info, message, showTime);
}

void LogWarning(std::string_view message, bool showTime) {
    Write(Level::Warning, message, showTime);
}

void LogError(std::string_view message, bool showTime) {
    Write(Level::Error, message, showTime);
}

void LogException(const std::exception& failure, bool showTime) {
    // Write would drop the line anyway; testing here saves building the text. As the exception
    // comes by reference, typeid names its actual class, not std::exception.
    if (Enabled()) LogError(Engine::FullTypeName(typeid(failure)) + ": " + failure.what(), showTime);
}

void Log(std::string_view message, Engine::Color color) {
    if (Enabled()) Log(Colored(message, color));
}

void Log(std::string_view title, std::string_view message, Engine::Color color) {
    if (Enabled()) Log(fmt::format("<b>{}</b> {}", Colored(title, color), message));
}

void LogJson(std::string_view typeName, const Engine::Json& json, Engine::Color color) {
    // Null and {} are skipped, but an empty array is still logged.
    if (json.IsNull() || json == Engine::Json::Object()) return;
    Log(Colored(typeName, color) + json.Dump());
}

void LogToFile(std::string_view context, std::string_view fileName, bool /*deleteAfterQuit*/) {
    if (!Enabled() || !Engine::AppInfo::Current().isEditor) return;
    Engine::Files::Append(fileName, Engine::Format("{0:0.00} \t {1} \t {2}", Engine::Time::Scaled(),
                                                   Engine::Time::FrameCount(), context));
}

void WriteFile(std::string_view content, std::string_view fileName) {
    const std::string path = std::string(fileName) + ".txt";
    if (!Engine::Files::Write(path, content)) throw std::runtime_error(path + " could not be written");
}

}  // namespace Quendel::Debug
