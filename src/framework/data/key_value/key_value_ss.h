// One stored pair of the key-value store: a dotted key such as "3.1.2" and the text of its value.
#pragma once

#include <string>
#include <utility>

#include <boost/describe.hpp>

namespace Quendel::Data::KeyValue {

struct KeyValueSS {
    std::string k;
    std::string v;

    KeyValueSS() = default;
    KeyValueSS(std::string key, std::string value) : k(std::move(key)), v(std::move(value)) {}

    const std::string& Key() const { return k; }
    const std::string& Value() const { return v; }

    // By the parts of the keys as decimal numbers, from the left. A key that is a prefix of the other compares equal to
    // it, so this is no strict order: sort with KeyOrder.
    int CompareTo(const KeyValueSS& other) const;
    // A total order that agrees with CompareTo where that tells keys apart: a prefix comes first, and a part that is no
    // decimal number goes by its text after the numbers.
    static bool KeyOrder(const KeyValueSS& a, const KeyValueSS& b);

    bool operator==(const KeyValueSS&) const = default;
};
BOOST_DESCRIBE_STRUCT(KeyValueSS, (), (k, v))

}  // namespace Quendel::Data::KeyValue
