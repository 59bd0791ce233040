// The look-up that all remote tables share.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace Game {

// A copy of the first row that matches, which stays good when a fetch replaces the table.
template <class Row, class Predicate>
std::optional<Row> FirstRow(const std::vector<Row>& rows, Predicate matches) {
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? std::nullopt : std::optional(*found);
}

}  // namespace Game
