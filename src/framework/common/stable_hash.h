// A hash of a text that is the same on every run and every device.
#pragma once

#include <cstdint>
#include <string_view>

namespace Quendel::QUtil {

// Hashes the UTF-16 code units of the UTF-8 text.
int32_t GetStableHashCode(std::string_view str);

}  // namespace Quendel::QUtil
