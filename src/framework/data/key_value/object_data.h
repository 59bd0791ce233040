// One record in one pair of the data tree, as a JSON object. A record changed in place is noticed at the next stage,
// by comparison with a copy of it as it was last set or saved.
#pragma once

#include <concepts>
#include <exception>
#include <optional>

#include <boost/describe.hpp>

#include "engine/core/json_binding.h"
#include "framework/common/debug.h"
#include "framework/data/key_value/fun_data.h"

namespace Quendel::Data::KeyValue {

// T is a record declared with BOOST_DESCRIBE_STRUCT, so that it can be stored.
template <std::equality_comparable T>
    requires boost::describe::has_describe_members<T>::value
class ObjectData : public FunData {
public:
    ObjectData(int32_t pId, T pDefaultValue) : FunData(pId), m_DefaultValue(std::move(pDefaultValue)) {}

    const T& Value() const { return m_Value ? *m_Value : m_DefaultValue; }
    // For a change in place. Without a record of its own the item takes a copy of the default, which stays as it was.
    T& MutableValue() {
        if (!m_Value) m_Value = m_DefaultValue;
        return *m_Value;
    }
    void SetValue(std::optional<T> value) {
        if (value.has_value() == m_Value.has_value() && (!value || *value == *m_Value)) return;
        m_Value = std::move(value);
        m_CompareValue = Clone(m_Value);
        m_Changed = true;
    }
    // A copy that shares nothing with the source.
    static std::optional<T> Clone(const std::optional<T>& source) { return source; }

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override {
        FunData::Load(pBaseKey, pSaverIdString);
        m_Value = GetSavedValue();
    }
    void Reload() override {
        FunData::Reload();
        m_Value = GetSavedValue();
        m_Changed = false;
    }
    void Reset() override { SetValue(m_DefaultValue); }
    bool Stage() override {
        const bool differs = m_Value.has_value() != m_CompareValue.has_value() ||
                             (m_Value && m_CompareValue && !(*m_Value == *m_CompareValue));
        if (!differs && !m_Changed) return false;
        if (!SetStringValue(Engine::ToJsonText(Value()))) return false;
        m_CompareValue = Value();
        m_Changed = false;
        return true;
    }
    bool Cleanable() const override { return false; }

private:
    std::optional<T> GetSavedValue() {
        const std::optional<std::string> text = GetStringValue();
        if (!text || text->empty()) return m_DefaultValue;
        std::string error;
        if (auto record = Engine::ParseJson<T>(*text, &error)) return record;
        Debug::LogError(error);
        SetValue(m_DefaultValue);
        return m_DefaultValue;
    }

    std::optional<T> m_Value;
    T m_DefaultValue;
    std::optional<T> m_CompareValue;
    bool m_Changed = false;
};

}  // namespace Quendel::Data::KeyValue
