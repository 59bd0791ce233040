// Random picks, shuffles and extremes of lists. The picks and VShuffle draw from the game's shared generator; Shuffle
// and the random subsets leave it alone.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/helpers/qutil/lists.h"

namespace Game::ListExtensions {

// Throws std::out_of_range when there is nothing to pick.
template <class T>
T GetRandomFromArray(const std::vector<T>& array) {
    return array.at(Engine::Random::Index(array.size()));
}

// A default value when there is nothing to pick.
template <class T>
T GetRandomFromList(const std::vector<T>& list) {
    return list.empty() ? T{} : GetRandomFromArray(list);
}

template <class T>
void VSwap(std::vector<T>& list, size_t i, size_t j) {
    std::swap(list.at(i), list.at(j));
}

using Quendel::RandomExtension::Shuffle;

template <class T>
void VShuffle(std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        VSwap(list, i, i + Engine::Random::Index(list.size() - i));
    }
}

// Every later draw of the game follows from this seed too.
template <class T>
void VShuffle(std::vector<T>& list, int32_t seed) {
    Engine::Random::Seed(seed);
    VShuffle(list);
}

template <class T>
bool VIsNullOrMT(const std::vector<T>* list) {
    return list == nullptr || list->empty();
}

// The first element with the largest key, or a default value. A NaN key never wins.
template <class T, class Selector>
T ElementWithMax(const std::vector<T>& list, Selector selector) {
    T best{};
    float bestKey = std::numeric_limits<float>::lowest();
    for (const T& element : list) {
        if (const auto key = float(std::invoke(selector, element)); key > bestKey) {
            best = element;
            bestKey = key;
        }
    }
    return best;
}

template <class T, class Selector>
T ElementWithMin(const std::vector<T>& list, Selector selector) {
    return ElementWithMax(list, [&](const T& element) { return -float(std::invoke(selector, element)); });
}

namespace Detail {

template <class T>
std::vector<T> Take(std::vector<T> list, int count) {
    list.erase(list.begin() + std::clamp<ptrdiff_t>(count, 0, std::ssize(list)), list.end());
    return list;
}

}  // namespace Detail

// At most `count` elements, in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int count) {
    Shuffle(list);
    return Detail::Take(std::move(list), count);
}

// Whole groups in random order, the last one cut short if need be. Asking for everything gives the list as it is.
template <class T, class Selector>
std::vector<T> GetRandomElementsInGroups(std::vector<T> list, int count, Selector keySelector) {
    if (count >= std::ssize(list)) return list;
    std::vector<std::decay_t<std::invoke_result_t<Selector, const T&>>> keys;
    const auto placeOf = [&](const T& element) {
        return std::ranges::find(keys, std::invoke(keySelector, element)) - keys.begin();
    };
    for (const T& element : list) {
        if (placeOf(element) == std::ssize(keys)) keys.push_back(std::invoke(keySelector, element));
    }
    Shuffle(keys);
    std::ranges::stable_sort(list, {}, placeOf);
    return Detail::Take(std::move(list), count);
}

}  // namespace Game::ListExtensions
