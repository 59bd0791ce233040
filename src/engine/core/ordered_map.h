// A map that is walked in insertion order; a key that is assigned again keeps its place. It is a plain vector searched
// from the front, made for up to a few hundred entries, and inserting or erasing invalidates references into it.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// The members are spelled like those of the standard maps, so that either kind fits the same code.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            insert_or_assign(key, value);
        }
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    // Lookups take anything that compares with a key, such as a string_view for a string.
    template <class Like = Key>
    iterator find(const Like& key) {
        return begin() + IndexOf(key);
    }
    template <class Like = Key>
    const_iterator find(const Like& key) const {
        return begin() + IndexOf(key);
    }
    template <class Like = Key>
    bool contains(const Like& key) const {
        return find(key) != end();
    }

    // The value, or null when the key is missing.
    template <class Like = Key>
    Value* Find(const Like& key) {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }
    template <class Like = Key>
    const Value* Find(const Like& key) const {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }

    template <class Like = Key>
    Value& at(const Like& key) {
        return Required(Find(key));
    }
    template <class Like = Key>
    const Value& at(const Like& key) const {
        return Required(Find(key));
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto entry = find(key); entry != end()) return {entry, false};
        _entries.emplace_back(key, Value(std::forward<Args>(args)...));
        return {end() - 1, true};
    }
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        const auto entry = find(key);
        if (entry == end()) return try_emplace(key, std::move(value));
        entry->second = std::move(value);
        return {entry, false};
    }

    iterator erase(const_iterator entry) { return _entries.erase(entry); }
    size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) return 0;
        _entries.erase(entry);
        return 1;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : _entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : _entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    // Order counts.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    template <class Like>
    std::ptrdiff_t IndexOf(const Like& key) const {
        std::ptrdiff_t index = 0;
        for (const auto& entry : _entries) {
            if (entry.first == key) break;
            ++index;
        }
        return index;
    }

    template <class Found>
    static Found& Required(Found* value) {
        if (!value) throw std::out_of_range("The key is not in the map.");
        return *value;
    }

    std::vector<value_type> _entries;
};

}  // namespace Engine
