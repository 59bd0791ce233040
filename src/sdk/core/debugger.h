// The SDK's tagged log, filtered by the level in the NobrinSetting asset.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <boost/describe.hpp>

namespace Nobrin {

// A higher level prints more.
enum class ELogLevel : int32_t { Error, Warning, Info, Silly };
BOOST_DESCRIBE_ENUM(ELogLevel, Error, Warning, Info, Silly)

namespace Debugger {

// Info when the asset is missing, and Silly in authoring tools.
ELogLevel LogLevel();

// The line is "[tag] message", or the bare message with no tag.
void LogError(std::string_view message, std::optional<std::string_view> tag = {});
void LogWarning(std::string_view message, std::optional<std::string_view> tag = {});
void LogInfo(std::string_view message, std::optional<std::string_view> tag = {});
void LogSilly(std::string_view message, std::optional<std::string_view> tag = {});

}  // namespace Debugger
}  // namespace Nobrin
