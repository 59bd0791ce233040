/*
 * Loads each preference once, in its constructor, and writes it back when SaveChange runs. Read
 * and Write choose the store call from the type at compile time and must stay matched, or a saved
 * value would not be found again. The scalars write only after SetValue has raised the changed
 * flag, while the date-time keeps no flag.
 */
#include "framework/common/prefs/q_player_pref_scalars.h"

#include "engine/core/format.h"
#include "engine/storage/preferences.h"

namespace Quendel {
namespace {

namespace Prefs = Engine::Prefs;

template <class T>
T Read(const std::string& key, const T& fallback) {
    if constexpr (std::same_as<T, std::string>) {
        return Prefs::GetString(key, fallback);
    } else if constexpr (std::same_as<T, float>) {
        return Prefs::GetFloat(key, fallback);
    } else if constexpr (std::same_as<T, bool>) {
        // A true fallback goes in as 1 and so comes back as true. A stored 2 reads as false.
        return Prefs::GetInt(key, fallback) == 1;
    } else {
        return Prefs::GetInt(key, fallback);
    }
}

template <class T>
void Write(const std::string& key, const T& value) {
    if constexpr (std::same_as<T, std::string>) {
        Prefs::SetString(key, value);
    } else if constexpr (std::same_as<T, float>) {
        Prefs::SetFloat(key, value);
    } else {
        Prefs::SetInt(key, value);
    }
}

}  // namespace

template <class T>
QPlayerPrefScalar<T>::QPlayerPrefScalar(std::string prefKey, T defaultValue)
    : QPlayerPref(std::move(prefKey)), _value(Read(key, defaultValue)) {}

template <class T>
void QPlayerPrefScalar<T>::SetValue(T value) {
    // An equal value neither marks a change nor notifies.
    if (_value == value) return;
    _value = std::move(value);
    changed = true;
    // Called last, so that a listener already sees the new value and may save it.
    OnValueChanged();
}

template <class T>
void QPlayerPrefScalar<T>::SaveChange() {
    if (std::exchange(changed, false)) Write(key, _value);
}

template <class T>
std::string QPlayerPrefScalar<T>::ToString() const {
    return Engine::ToText(_value);
}

// The template bodies are visible only in this file, so another T needs its own line here to link.
template class QPlayerPrefScalar<bool>;
template class QPlayerPrefScalar<int32_t>;
template class QPlayerPrefScalar<float>;
template class QPlayerPrefScalar<std::string>;

QPlayerPrefDateTime::QPlayerPrefDateTime(std::string prefKey, Engine::DateTime defaultValue)
    : QPlayerPref(std::move(prefKey)), _value(Engine::DateTime::Parse(Prefs::GetString(key)).value_or(defaultValue)) {}

void QPlayerPrefDateTime::SaveChange() {
    Prefs::SetString(key, ToString());
}

}  // namespace Quendel
