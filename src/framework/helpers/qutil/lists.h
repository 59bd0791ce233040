// Searching, rebuilding and cleaning lists, and calling callbacks that may be unset.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Quendel {
namespace QUtil {

// As deep as the type's own copy.
template <std::copy_constructible T>
T Clone(const T& source) {
    return source;
}

}  // namespace QUtil

namespace QUtilExtension {

// Searches. An index is -1, and an element is a default value, when nothing matches.
template <class T, class Match>
int FindIndex(const std::vector<T>& array, Match match) {
    const auto found = std::ranges::find_if(array, match);
    return found != array.end() ? int(found - array.begin()) : -1;
}
template <class T>
int IndexOf(const std::vector<T>& array, const std::type_identity_t<T>& value) {
    return FindIndex(array, [&](const T& element) { return element == value; });
}
template <class T, class Match>
bool Exists(const std::vector<T>& array, Match match) {
    return FindIndex(array, match) >= 0;
}
inline bool Contain(const std::vector<int32_t>& array, int32_t value) {
    return IndexOf(array, value) >= 0;
}
template <class T, class Match>
T Find(const std::vector<T>& array, Match match) {
    const int index = FindIndex(array, match);
    return index >= 0 ? array[size_t(index)] : T{};
}
template <class T, class Match>
T FindLast(const std::vector<T>& array, Match match) {
    const auto found = std::find_if(array.rbegin(), array.rend(), match);
    return found != array.rend() ? *found : T{};
}
template <class T, class Match>
std::vector<T> FindAll(std::vector<T> array, Match match) {
    std::erase_if(array, std::not_fn(match));
    return array;
}
template <class T, class Match>
int Count(const std::vector<T>& array, Match match) {
    return int(std::ranges::count_if(array, match));
}

// These return a new list and leave the given one as it is.
template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> array, std::type_identity_t<T> element) {
    array.push_back(std::move(element));
    return array;
}
template <class T>
[[nodiscard]] std::vector<T> AddRange(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
template <class T, class Match>
[[nodiscard]] std::vector<T> RemoveAll(std::vector<T> array, Match match) {
    std::erase_if(array, match);
    return array;
}
template <class T>
[[nodiscard]] std::vector<T> Remove(std::vector<T> array, const std::type_identity_t<T>& value) {
    std::erase(array, value);
    return array;
}
// An index outside the list removes nothing.
template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
}
template <class Range>
[[nodiscard]] auto ToList(const Range& array) {
    return std::vector(std::begin(array), std::end(array));
}

// These change the given list. Of duplicates, the first stays.
template <class T>
std::vector<T>& RemoveNull(std::vector<T>& list) {
    std::erase(list, nullptr);
    return list;
}
template <class T, class Projection = std::identity>
void RemoveDuplicated(std::vector<T>& list, Projection compared = {}) {
    std::unordered_set<std::decay_t<std::invoke_result_t<Projection, const T&>>> seen;
    std::erase_if(list, [&](const T& element) { return !seen.insert(std::invoke(compared, element)).second; });
}
template <class KeyValue>
void RemoveDuplicatedKey(std::vector<KeyValue>& list) {
    RemoveDuplicated(list, &KeyValue::k);
}
template <class KeyValue>
void RemoveDuplicatedValue(std::vector<KeyValue>& list) {
    RemoveDuplicated(list, &KeyValue::v);
}
// Does nothing when an index is outside the list.
template <class T>
void Swap(std::vector<T>& list, int first, int second) {
    if (std::min(first, second) < 0 || std::max(first, second) >= std::ssize(list)) return;
    std::iter_swap(list.begin() + first, list.begin() + second);
}

// Lists of pairs, several of which may share a key.
template <class T>
bool ContainsKey(const std::vector<std::pair<int32_t, T>>& list, int32_t key) {
    return Exists(list, [key](const auto& pair) { return pair.first == key; });
}
template <class T>
void Remove(std::vector<std::pair<int32_t, T>>& list, int32_t key) {
    std::erase_if(list, [key](const auto& pair) { return pair.first == key; });
}

template <class... Parameters, class... Arguments>
void Raise(const std::function<void(Parameters...)>& action, Arguments&&... arguments) {
    if (action) action(std::forward<Arguments>(arguments)...);
}

}  // namespace QUtilExtension

namespace RandomExtension {

// Leaves the game's shared generator alone.
template <class T>
void Shuffle(std::vector<T>& list) {
    Engine::Shuffle(list, Engine::Random::Unseeded());
}

}  // namespace RandomExtension
}  // namespace Quendel
