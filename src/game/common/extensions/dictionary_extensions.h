// Small conveniences on maps.
#pragma once

#include <utility>

namespace Game::DictionaryExtensions {

template <class Map, class Key, class Value>
Value GetOrDefault(const Map& dictionary, const Key& key, Value defaultValue) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? Value(found->second) : std::move(defaultValue);
}

// The entry is added anew, so in an ordered map it moves to the end.
template <class Map, class Key, class Value>
void Replace(Map& dictionary, const Key& key, Value value) {
    dictionary.erase(key);
    dictionary[key] = std::move(value);
}

}  // namespace Game::DictionaryExtensions
