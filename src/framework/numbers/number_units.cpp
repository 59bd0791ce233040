/*
 * Converts between digit counts and unit names. Both directions rest on a rank, which is the
 * position in `kNamedUnits` and then runs on through the doubled letters, so changing that string
 * shifts all later units.
 */
#include "framework/numbers/number_units.h"

namespace Quendel::NumberUnits {
namespace {

constexpr std::string_view kNamedUnits = "KMBT";
constexpr int32_t kNamedCount = kNamedUnits.size();
constexpr int32_t kLetters = 26;
constexpr int32_t kShortestRun = 2;

}  // namespace

std::string ForDigits(int32_t digits) {
    if (digits < kFewestDigits) return {};
    const int32_t rank = (digits - kFewestDigits) / 3;
    if (rank < kNamedCount) return std::string(1, kNamedUnits[rank]);
    // 16 digits give 0 here and "AA"; 94 digits give 26, which starts the next round with "AAA".
    const int32_t lettered = rank - kNamedCount;
    return std::string(lettered / kLetters + kShortestRun, static_cast<char>('A' + lettered % kLetters));
}

int32_t PowerOf(std::string_view unit) {
    if (unit.empty()) return 0;
    if (unit.size() == 1) {
        const size_t rank = kNamedUnits.find(unit.front());
        // An unknown single letter counts as no unit.
        return rank == std::string_view::npos ? 0 : 3 * static_cast<int32_t>(rank + 1);
    }
    const int32_t rounds = static_cast<int32_t>(unit.size()) - kShortestRun;
    const int32_t lettered = rounds * kLetters + static_cast<unsigned char>(unit.front()) - 'A';
    // The inverse of ForDigits: "AA" gives 15 and "AAA" 93.
    return 3 * (kNamedCount + lettered + 1);
}

}  // namespace Quendel::NumberUnits
