// The framework's own remote configuration. A placeholder: it never fetches, and answers from the defaults it is given,
// overlaid with the values that were backed up to the preferences.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/format.h"
#include "engine/core/json_binding.h"

namespace Quendel::QFirebaseRemote {

// Anything with a text form, such as an enumeration member.
using Key = Engine::FormatArg;
using FetchedCallback = std::function<void(bool succeeded)>;

// `defaults` is a JSON object.
void Init(Engine::Json defaults, const FetchedCallback& onFetched = {});
void SetDefaultData(Engine::Json defaults);
void FetchDataAsync(const FetchedCallback& onFetched = {});

// An unknown key throws std::out_of_range, and a value that does not convert std::invalid_argument.
std::string GetStringValue(const Key& key);
double GetNumberValue(const Key& key);
bool GetBoolValue(const Key& key);
// None when the value does not hold a T.
template <class T>
std::optional<T> GetObjectValue(const Key& key) {
    return Engine::ParseJson<T>(GetStringValue(key));
}

// The value overrides that key's default from the next SetDefaultData on.
void BackUp(const Key& key, Engine::Json value);
inline void LogFetchedData() {}

}  // namespace Quendel::QFirebaseRemote
