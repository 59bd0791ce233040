// For a string that is used as a buffer.
#pragma once

#include <string>

namespace Quendel::StringBuilderExtension {

// Unlike clear(), this gives the memory back.
inline std::string& Clear(std::string& builder) {
    std::string().swap(builder);
    return builder;
}

}  // namespace Quendel::StringBuilderExtension
