// The SDK log under the tag of the ad services.
#pragma once

#include <string_view>

#include "sdk/core/debugger.h"

namespace Nobrin::AdDebugger {

inline constexpr std::string_view DEBUG_TAG = "Ads";

inline void Log(std::string_view message) {
    Debugger::LogInfo(message, DEBUG_TAG);
}
inline void LogError(std::string_view message) {
    Debugger::LogError(message, DEBUG_TAG);
}
inline void LogWarning(std::string_view message) {
    Debugger::LogWarning(message, DEBUG_TAG);
}
inline void LogSilly(std::string_view message) {
    Debugger::LogSilly(message, DEBUG_TAG);
}

}  // namespace Nobrin::AdDebugger
