/*
 * Holds the live records in one registry and keeps an index of their keys in the preferences,
 * beside the stored texts. Registering a record loads its text and adds its key to the index, so
 * that the stored data can be listed and deleted before anything is registered. Reads prefer the
 * live record and fall back to the stored text. Export and backup write one JSON object of texts,
 * and import and restore take the same form back.
 */
#include "framework/data/store/j_object_db.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/app_info.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/immortal.h"
#include "engine/core/json_binding.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug.h"
#include "framework/common/serialization/json_helper.h"

namespace Quendel {
namespace {

constexpr std::string_view COLLECTIONS = "JObjectDB";

struct State {
    JObjectDB::Registry collections;
};

std::vector<std::string> GetSavedCollectionKeys() {
    const std::string index = Engine::Prefs::GetString(COLLECTIONS);
    if (index.empty()) return {};
    // An index that cannot be read counts as an empty one.
    return JsonHelper::ToList<std::string>(index).value_or(std::vector<std::string>());
}

void WriteIndex(const std::vector<std::string>& keys) {
    Engine::Prefs::SetString(COLLECTIONS, JsonHelper::ToJson(keys));
}

void SaveCollectionKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> index = GetSavedCollectionKeys();
    const size_t listed = index.size();
    for (const std::string& key : keys) {
        // The search covers keys appended by this loop too, so a key given twice is listed once.
        if (std::ranges::find(index, key) == index.end()) index.push_back(key);
    }
    if (index.size() > listed) WriteIndex(index);
}

std::string DatedBackupName() {
    const std::string& identifier = Engine::AppInfo::Current().identifier;
    // The last part of the identifier becomes the prefix: "com.studio.game" gives "game_". Without
    // a dot, rfind returns npos, and npos + 1 wraps to 0, so the whole identifier is used.
    const std::string prefix = identifier.empty() ? "" : identifier.substr(identifier.rfind('.') + 1) + "_";
    const Engine::DateTime now = Engine::Clock::Now();
    return prefix + Engine::Format("{0}{1:00}{2:00}_{3:00}h{4:00}", now.Year() % 100, now.Month(), now.Day(),
                                   now.Hour(), now.Minute());
}

}  // namespace

std::shared_ptr<JObjectData> JObjectDB::Register(const std::string& key, const Factory& create,
                                                 const JObjectData* defaultValue) {
    std::shared_ptr<JObjectData> record = GetCollection(key);
    if (record) {
        Debug::LogError("Overwrite the existed Collection: " + key);
    } else {
        record = create();
    }
    // The key must be set before Load, which looks the text up by it.
    record->SetKey(key);
    if (!record->Load() && defaultValue) {
        // A fresh record makes sure that the default lands on initial values, not on those of a
        // record that was already registered. It goes through JSON, so just the members that are
        // saved are taken over and the caller's object is not shared.
        record = create();
        record->SetKey(key);
        record->Load(defaultValue->ToJson());
    }
    Collections().insert_or_assign(key, record);
    SaveCollectionKeys({key});
    return record;
}

JObjectDB::Registry& JObjectDB::Collections() {
    return Engine::Immortal<State>().collections;
}

// Null for a key that is stored but not registered.
std::shared_ptr<JObjectData> JObjectDB::GetCollection(std::string_view key) {
    const auto* record = Collections().Find(key);
    return record ? *record : nullptr;
}

std::vector<std::string> JObjectDB::GetCollectionKeys() {
    return Collections().empty() ? GetSavedCollectionKeys() : Collections().Keys();
}

JObjectDB::Texts JObjectDB::GetAllData() {
    Texts texts;
    for (const std::string& key : GetCollectionKeys()) {
        const auto record = GetCollection(key);
        // A live record is written out as it is now, including changes that have not been saved.
        std::string text = record ? record->ToJson() : Engine::Prefs::GetString(key);
        if (!text.empty()) texts[key] = std::move(text);
    }
    return texts;
}

Engine::OrderedMap<std::string, JObjectDB::DataObject> JObjectDB::GetAllDataObjects() {
    Engine::OrderedMap<std::string, DataObject> objects;
    for (const std::string& key : GetCollectionKeys()) {
        if (auto record = GetCollection(key)) {
            // The caller gets the live record itself here, so changing it changes the game's data.
            // A parsed tree, below, is separate from the stored text, and a text that does not
            // parse is left out.
            objects[key] = std::move(record);
        } else if (auto tree = Engine::Json::Parse(Engine::Prefs::GetString(key))) {
            objects[key] = std::move(*tree);
        }
    }
    return objects;
}

// The values are themselves JSON texts, so they appear as escaped strings:
// {"SessionData":"{\"days\":3}"}.
std::string JObjectDB::ToJson() {
    return Engine::ToJsonText(GetAllData());
}

void JObjectDB::Save() {
    for (const auto& [key, record] : Collections()) {
        // The full form matters for Reload: members missing from a text keep their values, so a
        // zero left out by the minimised form would not replace a later value in memory.
        record->Save(false);
    }
}

void JObjectDB::Reload() {
    for (const auto& [key, record] : Collections()) {
        record->Load();
    }
}

void JObjectDB::Delete(const std::string& key) {
    std::vector<std::string> index = GetSavedCollectionKeys();
    // A preference is deleted only if the index lists its key, which keeps this from removing
    // settings that are not records. The registry entry goes in either case, or the next Save
    // would store the record again.
    if (std::erase(index, key) > 0) {
        WriteIndex(index);
        Engine::Prefs::DeleteKey(key);
    }
    Collections().erase(key);
}

void JObjectDB::DeleteAll() {
    // The index names the texts to delete, so it has to be read before it is deleted itself.
    for (const std::string& key : GetSavedCollectionKeys()) {
        Engine::Prefs::DeleteKey(key);
    }
    Engine::Prefs::DeleteKey(COLLECTIONS);
    Collections().clear();
}

std::optional<JObjectDB::Texts> JObjectDB::ParseTexts(std::string_view jsonData) {
    std::string error;
    const auto json = Engine::Json::Parse(jsonData, &error);
    if (!json) throw std::invalid_argument("The data to import is not JSON: " + error);
    if (json->IsNull()) return std::nullopt;
    if (!json->IsObject()) throw std::invalid_argument("The data to import is not a JSON object.");

    Texts texts;
    for (const auto& [key, value] : json->Members()) {
        if (!value.IsString()) throw std::invalid_argument("The data to import for '" + key + "' is not a string.");
        texts[key] = value.AsString();
    }
    return texts;
}

void JObjectDB::Import(std::string_view jsonData) {
    // The whole input is checked before the first write, so a bad entry throws with the
    // preferences and records unchanged.
    const auto texts = ParseTexts(jsonData);
    if (!texts) throw std::invalid_argument("There is no data to import.");
    for (const auto& [key, text] : *texts) {
        Engine::Prefs::SetString(key, text);
        // A text for a key that is not registered is just stored, and is read when a record
        // registers under that key.
        if (const auto record = GetCollection(key)) record->Load(text);
    }
    SaveCollectionKeys(texts->Keys());
    Engine::Prefs::Save();
}

void JObjectDB::CopyAllData() {
    const std::string json = ToJson();
    Debug::Log(json);
    Engine::Device::SetClipboard(json);
}

std::filesystem::path JObjectDB::Backup(std::string_view customFileName, bool /*openDirectory*/) {
    const std::string name = (customFileName.empty() ? DatedBackupName() : std::string(customFileName)) + ".json";
    // The check includes the extension and comes before the path is built, so that a custom name
    // cannot lead to another folder.
    if (!Engine::Files::IsPlainName(name)) throw std::invalid_argument("'" + name + "' is not a plain file name.");
    std::filesystem::path path = Engine::Files::DataFolder() / name;
    if (!Engine::Files::Write(path, ToJson())) throw std::runtime_error("Cannot write " + path.string());
    return path;
}

void JObjectDB::Restore(const std::filesystem::path& filePath) {
    const auto text = Engine::Files::Read(filePath);
    if (!text) throw std::runtime_error("Cannot read " + filePath.string());
    // An empty file restores nothing and is not treated as an error.
    if (!text->empty()) Import(*text);
}

}  // namespace Quendel
