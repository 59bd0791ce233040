// A named list of stored pairs, kept as one JSON array under one preference key (and, when the store says so, in one
// file). Values, and with ENCRYPT_KEY keys too, can pass through an encryption on their way in and out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/prefs/encryption.h"
#include "framework/data/key_value/key_value_ss.h"

namespace Quendel::Data::KeyValue {

class KeyValueCollection {
public:
    // Reads the stored pairs; a missing or broken text gives an empty list, which the next save writes over.
    explicit KeyValueCollection(std::string pSaverIdString, std::shared_ptr<const IEncryption> pEncryption = nullptr);

    static inline bool ENCRYPT_KEY = false;

    const std::string& idString() const { return _idString; }
    const std::vector<KeyValueSS>& dataList() const { return _dataList; }
    bool IsChanged() const { return m_isChanged; }

    // The position of the key's pair, appended when there was none.
    int Set(std::string_view pKey, std::string_view pValue);
    // Throws std::out_of_range for a position outside the list.
    void Set(int pIndex, std::string_view pValue);
    // None, and -1 as the position, when the key has no pair.
    std::optional<std::string> Get(std::string_view pKey, int& pIndex) const;
    std::optional<std::string> Get(int pIndex) const;
    bool GetBoolean(std::string_view pKey, int& pIndex, bool pDefaultValue) const;
    // Whether the pair at that position is the key's. Positions that items remember go stale once pairs are removed.
    bool HasKeyAt(int pIndex, std::string_view pKey) const;

    void Remove(std::string_view pKey);
    void RemoveKeys(std::vector<int> pCleanableKeys);
    // Saves at once.
    void RemoveAll();
    // Writes only when forced or changed.
    void Save(bool pForce);
    // An import's pairs take the place of the live ones.
    void Replace(std::vector<KeyValueSS> pairs);

    // Ordered by key; the live list keeps its order.
    std::string GetCurrentData() const;
    std::string GetSavedData() const;
    void SetSavedData(std::string_view pContent) const;

private:
    std::string StoredKey(std::string_view key) const;

    std::string _idString;
    std::shared_ptr<const IEncryption> _encryption;
    bool m_isEncrypt;
    std::vector<KeyValueSS> _dataList;
    bool m_isChanged = false;
};

}  // namespace Quendel::Data::KeyValue
