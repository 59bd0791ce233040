// Counters kept in maps, and random keys drawn with the game's shared generator.
#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/random.h"

namespace Quendel::QUtilExtension {

template <class Map>
concept Dictionary = requires(Map map) { map.find(map.begin()->first)->second; };
template <Dictionary Map>
using KeyOf = std::decay_t<decltype(std::declval<Map>().begin()->first)>;

template <Dictionary Map>
void Add(Map& counters, const Map& amounts) {
    for (const auto& [key, amount] : amounts) {
        counters[key] = Engine::WrappingAdd(counters[key], amount);
    }
}

// A counter that falls to 0 or below is removed; one that is not there is not made.
template <Dictionary Map>
void MinusAndRemove(Map& counters, const std::type_identity_t<Map> amounts) {
    for (const auto& [key, amount] : amounts) {
        const auto counter = counters.find(key);
        if (counter == counters.end()) continue;
        counter->second = Engine::WrappingSub(counter->second, amount);
        if (counter->second <= 0) counters.erase(key);
    }
}

template <Dictionary Map, class Value>
void AddOrSet(Map& map, const KeyOf<Map>& key, Value value) {
    map[key] = std::move(value);
}

template <Dictionary Map>
void Remove(Map& map, const std::vector<KeyOf<Map>>& keys) {
    for (const auto& key : keys) {
        map.erase(key);
    }
}

template <Dictionary Map>
auto ToKeyValuePairs(const Map& map) {
    return std::vector(map.begin(), map.end());
}

namespace Detail {

template <Dictionary Map, class Test>
KeyOf<Map> RandomKeyWhere(const Map& map, Test accepts) {
    std::vector<KeyOf<Map>> keys;
    for (const auto& [key, value] : map) {
        if (accepts(value)) keys.push_back(key);
    }
    return keys.empty() ? KeyOf<Map>{} : keys[Engine::Random::Index(keys.size())];
}

}  // namespace Detail

// Throws std::out_of_range for an empty map.
template <Dictionary Map>
KeyOf<Map> RandomKey(const Map& map) {
    return ToKeyValuePairs(map).at(Engine::Random::Index(map.size())).first;
}

// Among the keys whose value is below `bound`. This and the next give a default key when there is none.
template <Dictionary Map, class Value>
KeyOf<Map> RandomKey(const Map& map, const Value& bound) {
    return Detail::RandomKeyWhere(map, [&](const auto& value) { return value < bound; });
}

template <Dictionary Map>
KeyOf<Map> RandomKeyHasLowestValue(const Map& map) {
    const auto lowest = std::ranges::min_element(map, {}, [](const auto& entry) { return entry.second; });
    return Detail::RandomKeyWhere(map, [&](const auto& value) { return value == lowest->second; });
}

}  // namespace Quendel::QUtilExtension
