#include "framework/data/key_value/key_value_collection.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/format.h"
#include "framework/common/debug.h"
#include "framework/common/serialization/json_helper.h"
#include "framework/data/binary_data_saver.h"
#include "framework/data/key_value/key_value_db.h"

namespace Quendel::Data::KeyValue {

KeyValueCollection::KeyValueCollection(std::string pSaverIdString, std::shared_ptr<const IEncryption> pEncryption)
    : _idString(std::move(pSaverIdString)), _encryption(std::move(pEncryption)), m_isEncrypt(_encryption != nullptr) {
    std::string stored;
    try {
        stored = KeyValueDB::GetData(_idString);
    } catch (const BinaryDataSaver::DamagedFile& damage) {
        // As a broken text is: the pairs are lost either way, and the next save writes a whole file.
        Debug::LogError(_idString + ": " + damage.what());
    }
    _dataList = JsonHelper::ToList<KeyValueSS>(stored).value_or(std::vector<KeyValueSS>{});
}

std::string KeyValueCollection::StoredKey(std::string_view key) const {
    return ENCRYPT_KEY && _encryption ? _encryption->Encrypt(key) : std::string(key);
}

int KeyValueCollection::Set(std::string_view pKey, std::string_view pValue) {
    const std::string key = StoredKey(pKey);
    std::string value = m_isEncrypt ? _encryption->Encrypt(pValue) : std::string(pValue);
    m_isChanged = true;
    const auto found = std::ranges::find(_dataList, key, &KeyValueSS::k);
    if (found != _dataList.end()) {
        found->v = std::move(value);
        return int(found - _dataList.begin());
    }
    _dataList.emplace_back(key, std::move(value));
    return int(_dataList.size()) - 1;
}

void KeyValueCollection::Set(int pIndex, std::string_view pValue) {
    if (pIndex < 0 || pIndex >= std::ssize(_dataList)) {
        throw std::out_of_range("No pair at position " + std::to_string(pIndex) + " of " + _idString);
    }
    _dataList[size_t(pIndex)].v = m_isEncrypt ? _encryption->Encrypt(pValue) : std::string(pValue);
    m_isChanged = true;
}

std::optional<std::string> KeyValueCollection::Get(std::string_view pKey, int& pIndex) const {
    const std::string key = StoredKey(pKey);
    const auto found = std::ranges::find(_dataList, key, &KeyValueSS::k);
    if (found == _dataList.end()) {
        pIndex = -1;
        return {};
    }
    pIndex = int(found - _dataList.begin());
    return Get(pIndex);
}

std::optional<std::string> KeyValueCollection::Get(int pIndex) const {
    if (pIndex < 0 || pIndex >= std::ssize(_dataList)) return {};
    const std::string& value = _dataList[size_t(pIndex)].v;
    return m_isEncrypt ? _encryption->Decrypt(value) : value;
}

bool KeyValueCollection::GetBoolean(std::string_view pKey, int& pIndex, bool pDefaultValue) const {
    const auto text = Get(pKey, pIndex);
    return text ? Engine::ParseBool(*text).value_or(pDefaultValue) : pDefaultValue;
}

bool KeyValueCollection::HasKeyAt(int pIndex, std::string_view pKey) const {
    return pIndex >= 0 && pIndex < std::ssize(_dataList) && _dataList[size_t(pIndex)].k == StoredKey(pKey);
}

void KeyValueCollection::Remove(std::string_view pKey) {
    const auto found = std::ranges::find(_dataList, StoredKey(pKey), &KeyValueSS::k);
    if (found == _dataList.end()) return;
    _dataList.erase(found);
    m_isChanged = true;
}

void KeyValueCollection::RemoveKeys(std::vector<int> pCleanableKeys) {
    std::ranges::sort(pCleanableKeys, std::greater());
    for (const int index : pCleanableKeys) {
        if (index < 0 || index >= std::ssize(_dataList)) {
            throw std::out_of_range("No pair at position " + std::to_string(index) + " of " + _idString);
        }
        _dataList.erase(_dataList.begin() + index);
    }
    m_isChanged = true;
}

void KeyValueCollection::RemoveAll() {
    _dataList.clear();
    Save(true);
}

void KeyValueCollection::Save(bool pForce) {
    if (!pForce && !m_isChanged) return;
    KeyValueDB::SetData(_idString, JsonHelper::ToJson(_dataList));
    m_isChanged = false;
}

void KeyValueCollection::Replace(std::vector<KeyValueSS> pairs) {
    _dataList = std::move(pairs);
}

std::string KeyValueCollection::GetCurrentData() const {
    std::vector<KeyValueSS> ordered = _dataList;
    std::ranges::stable_sort(ordered, &KeyValueSS::KeyOrder);
    return JsonHelper::ToJson(ordered);
}

std::string KeyValueCollection::GetSavedData() const {
    return KeyValueDB::GetData(_idString);
}

void KeyValueCollection::SetSavedData(std::string_view pContent) const {
    KeyValueDB::SetData(_idString, pContent);
}

}  // namespace Quendel::Data::KeyValue
