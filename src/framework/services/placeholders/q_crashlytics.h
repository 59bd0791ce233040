// The framework's own crash reports. A placeholder: it reports nothing.
#pragma once

#include <exception>
#include <string_view>

namespace Quendel::QCrashlytics {

inline void SetUserId(std::string_view /*identifier*/) {}
inline void Log(std::string_view /*message*/) {}
inline void LogException(const std::exception& /*exception*/) {}
inline void SetCustomKey(std::string_view /*key*/, std::string_view /*value*/) {}

}  // namespace Quendel::QCrashlytics
