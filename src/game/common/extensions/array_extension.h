// Queries on arrays whose places may be vacant.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Game::ArrayExtension {

// True for a null pointer, an absent Ref or an empty optional; never for a plain value.
template <class T>
bool IsVacant(const T& element) {
    if constexpr (!std::is_arithmetic_v<T> && requires { static_cast<bool>(element), *element; }) {
        return !element;
    } else {
        return false;
    }
}

template <class T>
bool IsEmpty(const std::vector<T>& array) {
    return std::ranges::all_of(array, IsVacant<T>);
}

// -1 when there is none; a vacant value is never found.
template <class T>
int IndexOf(const std::vector<T>& array, const std::type_identity_t<T>& value) {
    const auto found = std::find(array.begin(), array.end(), value);
    return found == array.end() || IsVacant(value) ? -1 : int(found - array.begin());
}

}  // namespace Game::ArrayExtension
