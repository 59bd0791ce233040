/*
 * Folds the UTF-16 units into two lanes, even positions in one and odd in the other, then joins
 * them.
 */
#include "framework/common/stable_hash.h"

#include <array>

#include "engine/core/strings.h"

namespace Quendel::QUtil {

int32_t GetStableHashCode(std::string_view str) {
    constexpr uint32_t kSeed = 5381;
    constexpr uint32_t kStep = 33;
    constexpr uint32_t kOddLaneWeight = 1566083941;

    std::array lanes{kSeed, kSeed};
    size_t position = 0;
    for (const char16_t unit : Engine::Strings::ToUtf16(str)) {
        uint32_t& lane = lanes[position++ % lanes.size()];
        // Unsigned overflow wraps. For "a" (97), 5381 * 33 = 177573, and ^ 97 gives 177604.
        lane = (lane * kStep) ^ unit;
    }
    return static_cast<int32_t>(lanes[0] + lanes[1] * kOddLaneWeight);
}

}  // namespace Quendel::QUtil
