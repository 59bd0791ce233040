// A moment, stored as whole Unix seconds in 32 bits; 0 means none.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"
#include "framework/data/key_value/fun_data.h"

namespace Quendel::Data::KeyValue {

class DateTimeData final : public FunData {
public:
    explicit DateTimeData(int32_t pId, std::optional<Engine::DateTime> pDefault = {});

    int32_t Value() const { return m_value; }
    // The earliest date for a value below 1.
    Engine::DateTime Get() const;
    void Set(Engine::DateTime date) { Set(ToSeconds(date)); }
    void Set(int32_t timestamp);

    // By the calendar; these mark the item changed even for 0.
    void AddYears(int32_t count);
    void AddMonths(int32_t count);
    void AddDays(int32_t count);
    void AddHours(int32_t count);
    void AddMinutes(int32_t count);
    void AddSeconds(int32_t count);
    bool IsNullOrEmpty() const { return m_value == 0; }

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override;
    void Reload() override;
    // Marks the item changed when the value differs, so that a reset reaches storage.
    void Reset() override { Set(m_defaultValue); }
    bool Stage() override;
    bool Cleanable() const override { return m_Index != -1 && m_value == m_defaultValue; }

    // Whole seconds since 1970, wrapped to 32 bits.
    static int32_t ToSeconds(Engine::DateTime date);

private:
    int32_t GetSavedValue();
    void Added(Engine::DateTime date);

    int32_t m_value;
    int32_t m_defaultValue;
    bool m_changed = false;
};

}  // namespace Quendel::Data::KeyValue
