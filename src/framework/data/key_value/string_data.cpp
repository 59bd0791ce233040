#include "framework/data/key_value/string_data.h"

namespace Quendel::Data::KeyValue {

void StringData::SetValue(std::optional<std::string> value) {
    if (value == m_value) return;
    m_value = std::move(value);
    m_changed = true;
}

void StringData::Load(std::string_view pBaseKey, std::string_view pSaverIdString) {
    FunData::Load(pBaseKey, pSaverIdString);
    auto stored = GetStringValue();
    m_value = stored ? std::move(stored) : m_defaultValue;
}

void StringData::Reload() {
    FunData::Reload();
    SetValue(GetStringValue());
    m_changed = false;
}

bool StringData::Stage() {
    if (!m_changed) return false;
    if (!SetStringValue(m_value.value_or(""))) return false;
    m_changed = false;
    return true;
}

}  // namespace Quendel::Data::KeyValue
