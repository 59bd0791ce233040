// Dotted versions such as "1.2.3", which may end in one letter. A part that is no number throws std::invalid_argument.
#pragma once

#include <cstdint>
#include <string_view>

namespace Quendel::QUtil {

// "1.2.3" gives 10203.
int32_t GetVersionInt(std::string_view version);
// 1 when the new version is later, -1 when it is earlier, else 0. Only the parts that both have count.
int CompareVersion(std::string_view curVersion, std::string_view newVersion, int maxSubVersionLength = 2);
// This build's number.
int32_t GetVersionCode();

}  // namespace Quendel::QUtil
