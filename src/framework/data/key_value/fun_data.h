// An item of the key-value data tree. Its key is the dotted path of ids from its top group down to it ("1.2.5"), and
// it remembers where its pair sits in its collection, so that reads and writes after the first need no search.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "framework/data/key_value/key_value_collection.h"

namespace Quendel::Data::KeyValue {

class FunData : public Engine::Object {
public:
    explicit FunData(int32_t pId) : m_Id(pId) {}

    int32_t Id() const { return m_Id; }
    const std::string& Key() const { return m_Key; }
    int32_t Index() const { return m_Index; }
    // The live collection that the item is stored in; null before Load.
    std::shared_ptr<KeyValue::KeyValueCollection> KeyValueCollection() const;

    // Empty for a plain item.
    virtual std::span<const std::shared_ptr<FunData>> Children() const { return {}; }
    virtual void Load(std::string_view pBaseKey, std::string_view pSaverIdString);
    virtual void PostLoad() {}
    virtual void ClearIndex() { m_Index = -1; }
    virtual void OnApplicationPaused(bool /*pPaused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void Reload() { m_Index = -1; }
    virtual void Reset() = 0;
    // Writes the value's text when it changed; true when it did.
    virtual bool Stage() = 0;
    // Whether its pair holds only the default and can go.
    virtual bool Cleanable() const = 0;

    // The remembered position when the pair there is still this item's, else the one found by key (-1 for none),
    // which is then remembered.
    int32_t CurrentIndex();

protected:
    // None when the key has no pair.
    std::optional<std::string> GetStringValue();
    // False, with the failure on the development log, when the value could not be stored.
    bool SetStringValue(std::string_view pValue);

    int32_t m_Id;
    std::string m_Key;
    int32_t m_Index = -1;
    std::string m_SaverIdString;
};

}  // namespace Quendel::Data::KeyValue
