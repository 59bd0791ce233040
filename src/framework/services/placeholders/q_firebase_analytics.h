// The framework's own analytics. A placeholder: it sends nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quendel::QFirebaseAnalytics {

// An event kept for sending later. Its values are all numbers or all texts.
struct AnalyticEvent {
    using Texts = std::vector<std::string>;

    explicit AnalyticEvent(std::string name) : name(std::move(name)) {}
    AnalyticEvent(std::string name, Texts names, std::vector<float> values)
        : name(std::move(name)), paramNames(std::move(names)), paramValuesNum(std::move(values)) {}
    AnalyticEvent(std::string name, Texts names, const std::vector<int32_t>& values)
        : AnalyticEvent(std::move(name), std::move(names), std::vector<float>(values.begin(), values.end())) {}
    AnalyticEvent(std::string name, Texts names, Texts values)
        : name(std::move(name)), paramNames(std::move(names)), paramValuesStr(std::move(values)) {}
    AnalyticEvent(std::string name, std::string param, float value)
        : AnalyticEvent(std::move(name), Texts{std::move(param)}, std::vector<float>{value}) {}
    AnalyticEvent(std::string name, std::string param, int32_t value)
        : AnalyticEvent(std::move(name), std::move(param), float(value)) {}
    AnalyticEvent(std::string name, std::string param, std::string value)
        : AnalyticEvent(std::move(name), Texts{std::move(param)}, Texts{std::move(value)}) {}

    std::string name;
    Texts paramNames;
    std::vector<float> paramValuesNum;
    Texts paramValuesStr;
};

inline constexpr bool initialized = false;

inline void Initialize() {}
inline void SetUserId(std::string_view /*id*/) {}
inline void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
inline void SaveFailedEvents() {}

inline void LogEvent(std::string_view /*name*/) {}
inline void LogEvent(std::string_view /*name*/, std::string_view /*param*/, std::string_view /*value*/) {}
inline void LogEvent(std::string_view /*name*/, std::string_view /*param*/, double /*value*/) {}
inline void LogEvent(std::string_view /*name*/, std::string_view /*param*/, float /*value*/) {}
inline void LogEvent(std::string_view /*name*/, std::string_view /*param*/, int64_t /*value*/) {}
inline void LogEvent(std::string_view /*name*/, std::string_view /*param*/, int32_t /*value*/) {}
inline void LogEvent(std::string_view /*name*/, std::span<const std::string> /*params*/, std::span<const std::string>) {
}
inline void LogEvent(std::string_view /*name*/, std::span<const std::string> /*params*/, std::span<const double>) {}
inline void LogEvent(std::string_view /*name*/, std::span<const std::string> /*params*/, std::span<const float>) {}
inline void LogEvent(std::string_view /*name*/, std::span<const std::string> /*params*/, std::span<const int32_t>) {}

}  // namespace Quendel::QFirebaseAnalytics
