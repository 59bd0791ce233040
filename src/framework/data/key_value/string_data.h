// A text item. Unlike the other plain items it keeps an empty stored text as it is, and a reload that finds no pair
// leaves it with no value at all rather than the default.
#pragma once

#include <optional>
#include <string>

#include "framework/data/key_value/fun_data.h"

namespace Quendel::Data::KeyValue {

class StringData final : public FunData {
public:
    StringData(int32_t pId, std::optional<std::string> pDefaultValue = {})
        : FunData(pId), m_value(pDefaultValue), m_defaultValue(std::move(pDefaultValue)) {}

    const std::optional<std::string>& Value() const { return m_value; }
    void SetValue(std::optional<std::string> value);

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override;
    void Reload() override;
    void Reset() override { SetValue(m_defaultValue); }
    // No value is written as the empty text.
    bool Stage() override;
    bool Cleanable() const override { return m_Index != -1 && m_value == m_defaultValue; }

private:
    std::optional<std::string> m_value;
    std::optional<std::string> m_defaultValue;
    bool m_changed = false;
};

}  // namespace Quendel::Data::KeyValue
