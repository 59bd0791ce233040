#include "framework/data/key_value/key_value_ss.h"

#include <algorithm>
#include <compare>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Quendel::Data::KeyValue {
namespace {

std::optional<int64_t> Decimal(std::string_view part) {
    if (part.empty() || !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; })) return {};
    return Engine::ParseLong(part);
}

// Numbers before texts, numbers by value, texts by their bytes.
std::strong_ordering ComparePart(std::string_view a, std::string_view b) {
    const auto x = Decimal(a);
    const auto y = Decimal(b);
    if (x && y) return *x <=> *y;
    if (x || y) return x ? std::strong_ordering::less : std::strong_ordering::greater;
    return a <=> b;
}

}  // namespace

int KeyValueSS::CompareTo(const KeyValueSS& other) const {
    const auto mine = Engine::Strings::Split(k, '.');
    const auto theirs = Engine::Strings::Split(other.k, '.');
    for (size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
        if (const auto order = ComparePart(mine[i], theirs[i]); order != 0) return order < 0 ? -1 : 1;
    }
    return 0;
}

bool KeyValueSS::KeyOrder(const KeyValueSS& a, const KeyValueSS& b) {
    const auto mine = Engine::Strings::Split(a.k, '.');
    const auto theirs = Engine::Strings::Split(b.k, '.');
    for (size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
        if (const auto order = ComparePart(mine[i], theirs[i]); order != 0) return order < 0;
    }
    return mine.size() < theirs.size();
}

}  // namespace Quendel::Data::KeyValue
