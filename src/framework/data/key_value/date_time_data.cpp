/*
 * Holds a moment in memory and keeps it in step with its text in the collection. Loading reads the
 * text, the setters change the value in memory and mark it, and Stage writes a marked value as
 * decimal seconds. The calendar steps convert to a DateTime and back, so they share the 32-bit
 * wrapping of ToSeconds.
 */
#include "framework/data/key_value/date_time_data.h"

#include <string>

#include "engine/core/format.h"
#include "framework/common/debug.h"

namespace Quendel::Data::KeyValue {

using Engine::DateTime;

// m_defaultValue copies m_value, which works because m_value is declared first in the class.
DateTimeData::DateTimeData(int32_t pId, std::optional<DateTime> pDefault)
    : FunData(pId), m_value(pDefault ? ToSeconds(*pDefault) : 0), m_defaultValue(m_value) {}

int32_t DateTimeData::ToSeconds(DateTime date) {
    // The count wraps modulo 2^32: 4294967301 becomes 5.
    return static_cast<int32_t>(static_cast<uint32_t>(date.ToUnixSeconds()));
}

DateTime DateTimeData::Get() const {
    return m_value < 1 ? DateTime::MinValue() : DateTime::FromUnixSeconds(m_value);
}

void DateTimeData::Set(int32_t timestamp) {
    // An equal value leaves an earlier mark standing, so a change from 5 to 6 and back is still
    // written.
    if (timestamp == m_value) return;
    m_value = timestamp;
    m_changed = true;
}

void DateTimeData::Added(DateTime date) {
    m_value = ToSeconds(date);
    m_changed = true;
}

void DateTimeData::AddYears(int32_t count) {
    Added(Get().AddYears(count));
}
void DateTimeData::AddMonths(int32_t count) {
    Added(Get().AddMonths(count));
}
void DateTimeData::AddDays(int32_t count) {
    Added(Get().AddDays(count));
}
void DateTimeData::AddHours(int32_t count) {
    Added(Get().AddHours(count));
}
void DateTimeData::AddMinutes(int32_t count) {
    Added(Get().AddMinutes(count));
}
void DateTimeData::AddSeconds(int32_t count) {
    Added(Get().AddSeconds(count));
}

int32_t DateTimeData::GetSavedValue() {
    const auto text = GetStringValue();
    // A missing pair is normal and gives the default silently; only unreadable text is logged.
    if (!text || text->empty()) return m_defaultValue;
    if (const auto value = Engine::ParseInt(*text)) return *value;
    Debug::LogError("can not parse key " + m_Key + " with value " + *text);
    return m_defaultValue;
}

void DateTimeData::Load(std::string_view pBaseKey, std::string_view pSaverIdString) {
    FunData::Load(pBaseKey, pSaverIdString);
    m_value = GetSavedValue();
}

void DateTimeData::Reload() {
    FunData::Reload();
    m_value = GetSavedValue();
    // The value now comes from storage or the default, so a change not yet staged is dropped.
    m_changed = false;
}

bool DateTimeData::Stage() {
    if (!m_changed) return false;
    // A failed write keeps the mark, so the next Stage tries again.
    if (!SetStringValue(std::to_string(m_value))) return false;
    m_changed = false;
    return true;
}

}  // namespace Quendel::Data::KeyValue
