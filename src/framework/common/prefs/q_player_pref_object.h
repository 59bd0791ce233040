// The typed preferences that hold a described record as JSON, with the key and the text scrambled on request. Changes
// are not tracked: every save writes the record.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/json_binding.h"
#include "engine/storage/preferences.h"
#include "framework/common/prefs/encryption.h"
#include "framework/common/prefs/q_player_pref.h"

namespace Quendel {

// Use it through the two names below.
template <class T, bool kOmitDefaults>
class QPlayerPrefRecord final : public QPlayerPref {
public:
    // Stored text that cannot be read leaves the default, silently.
    explicit QPlayerPrefRecord(std::string prefKey, bool encrypted = false, T defaultValue = {})
        : QPlayerPref(std::move(prefKey)), value(std::move(defaultValue)), _encrypted(encrypted) {
        if (_encrypted) key = Encryption::Singleton().Encrypt(key);
        if (auto stored = Engine::ParseJson<T>(StoredText())) value = std::move(*stored);
    }

    T value;

    void SaveChange() override {
        const std::string text = ToText();
        Engine::Prefs::SetString(key, _encrypted ? Encryption::Singleton().Encrypt(text) : text);
    }

private:
    std::string StoredText() const {
        const std::string text = Engine::Prefs::GetString(key);
        try {
            return _encrypted ? Encryption::Singleton().Decrypt(text) : text;
        } catch (const std::invalid_argument&) {
            return {};
        }
    }

    std::string ToText() const {
        return Engine::ToJsonText(value, {.omitNull = kOmitDefaults, .omitDefault = kOmitDefaults});
    }

    bool _encrypted;
};

// Leaves out the members that are null, zero or false, so that is also what they must start as in a new T.
template <class T>
using QPlayerPrefObject = QPlayerPrefRecord<T, true>;

// Writes every member.
template <class T>
using QPlayerPrefSerializableObject = QPlayerPrefRecord<T, false>;

}  // namespace Quendel
