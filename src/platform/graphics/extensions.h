// Reading a driver's list of extensions: names separated by spaces.
#pragma once

#include <algorithm>
#include <string_view>

namespace Platform {

inline bool NamesExtension(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions != nullptr ? extensions : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace Platform
