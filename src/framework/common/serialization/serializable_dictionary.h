// A map that is stored as an ordered list of rows: {"keyValues":[{"k":..,"v":..}]}. Where rows repeat a key, the first
// one counts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/common/serialization/serializable_key_value.h"

namespace Quendel {

// The inherited operations leave the rows behind until the map is next written.
template <class TKey, class TValue>
class SerializableDictionary : public Engine::OrderedMap<TKey, TValue> {
public:
    struct SerializedDictionary : SerializableKeyValue<TKey, TValue> {
        using Record = SerializableKeyValue<TKey, TValue>;
        using Record::Record;

        // The row's position when the map was last written.
        int32_t index = 0;
        // Whether an earlier row had the same key when the map was last read.
        bool keyDuplicated = false;

        BOOST_DESCRIBE_CLASS(SerializedDictionary, (Record), (index, keyDuplicated), (), ())
    };

    // Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const { return this->at(key); }

    // Adds or replaces the entry, and keeps the rows in step.
    void Set(const TKey& key, TValue value) {
        if (!this->contains(key)) {
            keyValues.emplace_back(key, value);
        } else if (SerializedDictionary* row = FirstRow(key)) {
            row->v = value;
        }
        this->insert_or_assign(key, std::move(value));
    }

    const std::vector<SerializedDictionary>& Rows() const { return keyValues; }

    void OnBeforeSerialize() {
        for (const auto& [key, value] : *this) {
            if (SerializedDictionary* row = FirstRow(key)) {
                row->v = value;
            } else {
                keyValues.emplace_back(key, value);
            }
        }
        std::erase_if(keyValues, [this](const SerializedDictionary& row) { return !this->contains(row.k); });
        for (int32_t index = 0; SerializedDictionary & row : keyValues) {
            row.index = index++;
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        if constexpr (requires(TKey key) { key.reset(); }) {
            std::erase_if(keyValues, [](const SerializedDictionary& row) { return !row.k; });
        }
        for (SerializedDictionary& row : keyValues) {
            row.keyDuplicated = !this->try_emplace(row.k, row.v).second;
        }
    }

private:
    SerializedDictionary* FirstRow(const TKey& key) {
        const auto row = std::ranges::find(keyValues, key, &SerializedDictionary::k);
        return row != keyValues.end() ? &*row : nullptr;
    }

    std::vector<SerializedDictionary> keyValues;

    BOOST_DESCRIBE_CLASS(SerializableDictionary, (), (), (), (keyValues))
};

}  // namespace Quendel
