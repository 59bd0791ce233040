/*
 * Links an item of the tree to its pair, by key and by a remembered position. Load sets the key
 * and the collection's id; reading and writing then begin with CurrentIndex, which confirms or
 * renews the position. The collection is looked up by id on each access, not held by the item.
 */
#include "framework/data/key_value/fun_data.h"

#include <exception>
#include <stdexcept>

#include "engine/core/format.h"
#include "framework/common/debug.h"
#include "framework/data/key_value/key_value_db.h"

namespace Quendel::Data::KeyValue {
namespace {

KeyValue::KeyValueCollection& Required(const std::shared_ptr<KeyValue::KeyValueCollection>& collection,
                                       std::string_view id) {
    // The two text methods catch this and log it, while a direct caller of CurrentIndex receives
    // the exception.
    if (!collection) throw std::logic_error("There is no collection " + std::string(id));
    return *collection;
}

}  // namespace

std::shared_ptr<KeyValue::KeyValueCollection> FunData::KeyValueCollection() const {
    return KeyValueDB::GetCollection(m_SaverIdString);
}

void FunData::Load(std::string_view pBaseKey, std::string_view pSaverIdString) {
    // Item 5 below "1.2" becomes "1.2.5"; with an empty base the key is the id alone.
    m_Key = pBaseKey.empty() ? std::to_string(m_Id) : Engine::Format("{0}.{1}", pBaseKey, m_Id);
    m_SaverIdString = pSaverIdString;
}

int32_t FunData::CurrentIndex() {
    const auto& collection = Required(KeyValueCollection(), m_SaverIdString);
    // Another item's removal or an import may have moved the pair.
    if (!collection.HasKeyAt(m_Index, m_Key)) collection.Get(m_Key, m_Index);
    return m_Index;
}

std::optional<std::string> FunData::GetStringValue() {
    try {
        const auto collection = KeyValueCollection();
        // CurrentIndex must run first: it throws when the collection is null, before the pointer
        // is used, and renews m_Index for the read.
        return CurrentIndex() >= 0 ? collection->Get(m_Index) : std::nullopt;
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
        return {};
    }
}

bool FunData::SetStringValue(std::string_view pValue) {
    try {
        const auto collection = KeyValueCollection();
        if (CurrentIndex() >= 0) {
            collection->Set(m_Index, pValue);
        } else {
            // Without a pair, the value is stored by key and the new position kept for the next
            // access.
            m_Index = collection->Set(m_Key, pValue);
        }
        return true;
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
        return false;
    }
}

}  // namespace Quendel::Data::KeyValue
