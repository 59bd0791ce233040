// Build and developer settings written as KEY=value lines: the file ".env" in the folder above the player's data
// folder, and the shipped text asset "env". Typed lookups read only the shipped settings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace Quendel {

class Env {
public:
    using Variables = Engine::OrderedMap<std::string, std::string>;

    static std::filesystem::path EnvPath();
    static std::filesystem::path ResourcesDirPath();
    static std::filesystem::path BuiltInEnvPath();

    // Reads both again. It also runs by itself on first use.
    static void Load();
    // Keys are trimmed and upper-cased, values trimmed and stripped of quote marks at their ends. Lines may end in LF
    // or CRLF; of a key given twice, the last value holds.
    static Variables ParseEnvironmentFile(std::string_view contents);

    // Keys are upper case. False, with an empty or zero value, when the shipped settings lack the key or the text does
    // not parse.
    static bool TryParse(std::string_view key, std::string& value);
    static bool TryParse(std::string_view key, bool& value);
    static bool TryParse(std::string_view key, double& value);
    static bool TryParse(std::string_view key, float& value);
    static bool TryParse(std::string_view key, int32_t& value);

    // Leaves a variable that is set and not empty.
    static void SetSystemVariable(std::string_view key, std::string_view value);
    // Every value of both, on the engine's log.
    static void LogEnv();

    static const Variables& variables();
    static const std::optional<Variables>& builtInVariables();
};

}  // namespace Quendel
