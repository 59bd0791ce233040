// The items of the data tree that hold one plain value: it is read once at Load and written back at Stage only when it
// changed. A stored text that does not parse gives the default, with an error line, and stays until the value changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "framework/common/debug.h"
#include "framework/data/key_value/fun_data.h"

namespace Quendel::Data::KeyValue {

// How a type's value is written and read; a failed read is none.
template <class T>
struct ScalarText;

template <>
struct ScalarText<bool> {
    static constexpr std::string_view kSuffix = " to bool";
    static std::string Write(bool value) { return value ? "True" : "False"; }
    static std::optional<bool> Read(std::string_view text) { return Engine::ParseBool(text); }
};

template <>
struct ScalarText<int32_t> {
    static constexpr std::string_view kSuffix = " to int";
    static std::string Write(int32_t value) { return std::to_string(value); }
    static std::optional<int32_t> Read(std::string_view text) { return Engine::ParseInt(text); }
};

template <>
struct ScalarText<int64_t> {
    static constexpr std::string_view kSuffix = " to long";
    static std::string Write(int64_t value) { return std::to_string(value); }
    static std::optional<int64_t> Read(std::string_view text) { return Engine::ParseLong(text); }
};

// Seven significant digits, as the stored files have them.
template <>
struct ScalarText<float> {
    static constexpr std::string_view kSuffix = " to float";
    static std::string Write(float value) { return Engine::ToText7(value); }
    static std::optional<float> Read(std::string_view text) { return Engine::ParseFloat(text); }
};

template <class T, class Text = ScalarText<T>>
class ScalarData : public FunData {
public:
    ScalarData(int32_t pId, T pDefaultValue) : FunData(pId), m_value(pDefaultValue), m_defaultValue(pDefaultValue) {}

    const T& Value() const { return m_value; }
    void SetValue(T value) {
        if (value == m_value) return;
        m_value = value;
        m_changed = true;
    }
    const T& DefaultValue() const { return m_defaultValue; }
    bool Changed() const { return m_changed; }

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override {
        FunData::Load(pBaseKey, pSaverIdString);
        m_value = GetSavedValue();
    }
    void Reload() override {
        FunData::Reload();
        m_value = GetSavedValue();
        m_changed = false;
    }
    void Reset() override {
        if (m_value == m_defaultValue) return;
        m_value = m_defaultValue;
        m_changed = true;
    }
    // A write that fails keeps the item changed, so that the next stage tries again.
    bool Stage() override {
        if (!m_changed) return false;
        if (!SetStringValue(Text::Write(m_value))) return false;
        m_changed = false;
        return true;
    }
    bool Cleanable() const override { return m_Index != -1 && m_value == m_defaultValue; }

protected:
    T GetSavedValue() {
        const std::optional<std::string> text = GetStringValue();
        if (!text || text->empty()) return m_defaultValue;
        if (const std::optional<T> value = Text::Read(*text)) return *value;
        Debug::LogError("can not parse key " + m_Key + " with value " + *text + std::string(Text::kSuffix));
        return m_defaultValue;
    }

    T m_value;
    T m_defaultValue;
    bool m_changed = false;
};

class BoolData final : public ScalarData<bool> {
public:
    using ScalarData::ScalarData;
};

class IntegerData final : public ScalarData<int32_t> {
public:
    using ScalarData::ScalarData;
};

class LongData final : public ScalarData<int64_t> {
public:
    using ScalarData::ScalarData;
};

class FloatData final : public ScalarData<float> {
public:
    using ScalarData::ScalarData;
};

}  // namespace Quendel::Data::KeyValue
