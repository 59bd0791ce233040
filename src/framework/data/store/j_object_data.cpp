#include "framework/data/store/j_object_data.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug.h"

namespace Quendel {
namespace {

// A NaN, which SQLite keeps as a null, is the same as another.
bool SameValue(const Engine::PreferenceValue& one, const Engine::PreferenceValue& other) {
    const auto* first = std::get_if<float>(&one);
    const auto* second = std::get_if<float>(&other);
    return one == other || (first && second && std::isnan(*first) && std::isnan(*second));
}

}  // namespace

void JObjectData::Save(bool minimizeSize) {
    if (_key.empty()) {
        Engine::Log::Error("{}: Cannot save because the 'key' is null or empty.", Engine::ShortTypeName(typeid(*this)));
        return;
    }
    Engine::Prefs::SetString(_key, ToJson(minimizeSize));
}

void JObjectData::Delete() {
    Engine::Prefs::DeleteKey(_key);
}

bool JObjectData::Load() {
    const Engine::PreferenceValue* stored = Engine::Prefs::Find(_key);
    if (!stored) return false;
    const auto* text = std::get_if<std::string>(stored);
    if (text && Load(*text)) return true;
    if (text && text->empty()) return false;
    // Never over an earlier copy, which may hold the real progress; a number is kept as it is, too. The same value
    // read again, as a reload does, is kept once.
    std::string copy = _key + ".unreadable";
    for (int number = 2; const Engine::PreferenceValue* kept = Engine::Prefs::Find(copy); ++number) {
        if (SameValue(*kept, *stored)) return false;
        copy = Engine::Format("{0}.unreadable-{1}", _key, number);
    }
    Engine::Prefs::SetValue(copy, *stored);
    // Whatever the development log's switch says: the player's progress may have just gone back to its defaults.
    Engine::Log::Error("The stored record '{}' cannot be read; its text is kept in the preferences as '{}'.", _key,
                       copy);
    Engine::Prefs::NoteKeptAside(copy);
    return false;
}

bool JObjectData::Load(std::string_view json) {
    if (json.empty()) return false;
    std::string error;
    const auto parsed = Engine::Json::Parse(json, &error);
    if (parsed && ReadMembers(*parsed)) return true;
    Debug::LogError("Error loading JSON for key '" + _key + "': " + (parsed ? "The text is not an object." : error));
    return false;
}

std::string JObjectData::ToJson(bool minimizeSize) const {
    Engine::Json json = WriteMembers(minimizeSize);
    if (minimizeSize && !_key.empty()) json.Set("key", _key);
    return json.Dump();
}

}  // namespace Quendel
