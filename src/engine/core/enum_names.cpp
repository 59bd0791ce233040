/*
 * Matches text against enumeration names after trimming the text, and reads the whole number that
 * ParseEnum tries once no name matches.
 */
#include "engine/core/enum_names.h"

#include "engine/core/strings.h"

namespace Engine::Detail {

std::optional<long long> ParseEnumNumber(std::string_view text) {
    return ParseLong(text);
}

bool MatchesEnumName(std::string_view text, std::string_view name, bool ignoreCase) {
    const std::string trimmed = Strings::Trim(text);
    return ignoreCase ? Strings::EqualsIgnoreCase(trimmed, name) : trimmed == name;
}

}  // namespace Engine::Detail
