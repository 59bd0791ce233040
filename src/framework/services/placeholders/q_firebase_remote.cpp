/*
 * Serves configuration values from a JSON object in memory. SetDefaultData replaces that object
 * and lays the stored backup over it, and the getters then look keys up there and convert what
 * they find. BackUp collects values in a second object and writes it to the preferences, where the
 * next SetDefaultData picks it up. Defaults must be set before the first read, because a key that
 * is not there throws.
 */
#include "framework/services/placeholders/q_firebase_remote.h"

#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug.h"
#include "framework/services/placeholders/notify.h"

namespace Quendel::QFirebaseRemote {

namespace {

using Engine::Json;

constexpr std::string_view kBackUpKey = "RemoteConfig.BackUp";

struct State {
    Json defaultData = Json::Object();
    Json m_BackUpValues = Json::Object();
};

const Json& ValueOf(const Key& key) {
    const Json* value = Engine::Immortal<State>().defaultData.Find(key.ToString());
    if (value == nullptr) throw std::out_of_range("There is no remote value \"" + key.ToString() + "\".");
    return *value;
}

template <class T>
T Converted(const std::optional<T>& value, const Key& key) {
    if (!value) throw std::invalid_argument("The remote value \"" + key.ToString() + "\" is of another type.");
    return *value;
}

}  // namespace

void Init(Json defaults, const FetchedCallback& onFetched) {
    SetDefaultData(std::move(defaults));
    FetchDataAsync(onFetched);
}

void SetDefaultData(Json defaults) {
    Json& values = Engine::Immortal<State>().defaultData;
    values = std::move(defaults);

    const std::string stored = Engine::Prefs::GetString(kBackUpKey);
    // An empty text means that no backup is stored, and the defaults stand as given.
    if (stored.empty()) return;
    std::string error = "The backup is not a JSON object.";
    const auto backUp = Json::Parse(stored, &error);
    // The new defaults are already in place by now, so an unusable backup costs only the overlay.
    if (!backUp || !backUp->IsObject()) return Debug::LogError("Failed to deserialize or merge data: " + error);
    for (const auto& [key, value] : backUp->Members()) {
        values.Set(key, value);
    }
}

void FetchDataAsync(const FetchedCallback& onFetched) {
    Notify(onFetched, false);
}

std::string GetStringValue(const Key& key) {
    const Json& value = ValueOf(key);
    return value.IsBool() ? Engine::ToText(value.AsBool()) : value.ToString();
}

double GetNumberValue(const Key& key) {
    return Converted(Engine::ParseDouble(GetStringValue(key)), key);
}

bool GetBoolValue(const Key& key) {
    const Json& value = ValueOf(key);
    // A number is true unless it is zero: 0 gives false and 2 gives true. Any other kind must
    // parse as a boolean from its text, or Converted throws.
    return value.IsNumber() ? value.AsDouble() != 0 : Converted(Engine::ParseBool(value.ToString()), key);
}

void BackUp(const Key& key, Json value) {
    Json& backUp = Engine::Immortal<State>().m_BackUpValues;
    backUp.Set(key.ToString(), std::move(value));
    // What the server sent, which it sends again: not the player's progress.
    const Engine::Prefs::NotProgress cache;
    // The whole object is written each time, so values backed up earlier in this run stay in the
    // stored text.
    Engine::Prefs::SetString(kBackUpKey, backUp.Dump());
}

}  // namespace Quendel::QFirebaseRemote
