/*
 * Every Log function hands its own threshold to Write, which drops the line or adds the tag and
 * passes it to the engine log. The level is looked up for each line.
 */
#include "sdk/core/debugger.h"

#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "sdk/core/nobrin_setting.h"

namespace Nobrin::Debugger {
namespace {

using Engine::Log::Level;

void Write(ELogLevel threshold, Level level, std::string_view message, std::optional<std::string_view> tag) {
    // At Info (2) a Warning (1) is written, while a Silly (3) returns before any text is
    // formatted.
    if (LogLevel() < threshold) return;
    Engine::Log::Write(level, tag ? fmt::format("[{}] {}", *tag, message) : std::string(message));
}

}  // namespace

ELogLevel LogLevel() {
    if (Engine::AppInfo::Current().isEditor) return ELogLevel::Silly;
    return NobrinSetting::IsExist() ? NobrinSetting::Instance()->LogLevel() : ELogLevel::Info;
}

void LogError(std::string_view message, std::optional<std::string_view> tag) {
    Write(ELogLevel::Error, Level::Error, message, tag);
}

void LogWarning(std::string_view message, std::optional<std::string_view> tag) {
    Write(ELogLevel::Warning, Level::Warning, message, tag);
}

void LogInfo(std::string_view message, std::optional<std::string_view> tag) {
    Write(ELogLevel::Info, Level::Info, message, tag);
}

void LogSilly(std::string_view message, std::optional<std::string_view> tag) {
    // Silly lines reach the engine log as Info; only the threshold differs.
    Write(ELogLevel::Silly, Level::Info, message, tag);
}

}  // namespace Nobrin::Debugger
