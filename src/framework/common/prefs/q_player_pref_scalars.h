// The typed preferences that hold one plain value.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "framework/common/prefs/q_player_pref.h"

namespace Quendel {

// Written only when its value has changed. Use it through the four names below.
template <class T>
class QPlayerPrefScalar : public QPlayerPref {
public:
    explicit QPlayerPrefScalar(std::string prefKey, T defaultValue = {});

    const T& Value() const { return _value; }
    void SetValue(T value);
    void SaveChange() override;
    std::string ToString() const;

private:
    virtual void OnValueChanged() {}

    T _value;
};

using QPlayerPrefInt = QPlayerPrefScalar<int32_t>;
using QPlayerPrefFloat = QPlayerPrefScalar<float>;
using QPlayerPrefString = QPlayerPrefScalar<std::string>;

// Stored as the integer 1 or 0.
class QPlayerPrefBool final : public QPlayerPrefScalar<bool> {
public:
    using QPlayerPrefScalar::QPlayerPrefScalar;

    Engine::Event<> onUpdated;

private:
    void OnValueChanged() override { onUpdated.Raise(); }
};

// Stored as text, to the second, and written whether or not it has changed.
class QPlayerPrefDateTime final : public QPlayerPref {
public:
    explicit QPlayerPrefDateTime(std::string prefKey, Engine::DateTime defaultValue = {});

    Engine::DateTime Value() const { return _value; }
    void SetValue(Engine::DateTime value) { _value = value; }
    void SaveChange() override;
    std::string ToString() const { return _value.ToString(); }

private:
    Engine::DateTime _value;
};

}  // namespace Quendel
