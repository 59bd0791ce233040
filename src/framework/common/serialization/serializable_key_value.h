// A key and its value, stored as {"k":..,"v":..}. A list of these stands for a small map in a saved record.
#pragma once

#include <utility>

#include <boost/describe.hpp>

namespace Quendel {

template <class TKey, class TValue>
struct SerializableKeyValue {
    SerializableKeyValue() = default;
    SerializableKeyValue(TKey key, TValue value) : k(std::move(key)), v(std::move(value)) {}
    SerializableKeyValue(std::pair<TKey, TValue> pair) : k(std::move(pair.first)), v(std::move(pair.second)) {}
    operator std::pair<TKey, TValue>() const { return {k, v}; }

    const TKey& Key() const { return k; }
    const TValue& Value() const { return v; }
    void SetValue(TValue value) { v = std::move(value); }

    bool operator==(const SerializableKeyValue&) const = default;

    TKey k{};
    TValue v{};

    BOOST_DESCRIBE_CLASS(SerializableKeyValue, (), (k, v), (), ())
};

}  // namespace Quendel
