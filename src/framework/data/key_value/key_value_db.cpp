#include "framework/data/key_value/key_value_db.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug.h"
#include "framework/common/serialization/json_helper.h"
#include "framework/data/binary_data_saver.h"

namespace Quendel::Data::KeyValue {
namespace {

namespace Prefs = Engine::Prefs;

KeyValueDB::Collections& Live() {
    struct Live {
        KeyValueDB::Collections collections;
    };
    return Engine::Immortal<Live>().collections;
}

void RecordInIndex(const std::string& id) {
    std::string index = Prefs::GetString(KeyValueDB::COLLECTIONS);
    const auto ids = Engine::Strings::Split(index, ':');
    if (std::ranges::find(ids, id) != ids.end()) return;
    index += index.empty() ? id : ":" + id;
    Prefs::SetString(KeyValueDB::COLLECTIONS, index);
    Prefs::Save();
}

std::vector<std::string> IndexedIds() {
    auto ids = KeyValueDB::GetCollectionKeys();
    std::erase(ids, "");
    return ids;
}

}  // namespace

std::string KeyValueDB::GetData(std::string_view pSaverKey) {
    std::string data;
    if (USE_PLAYERPREFS) data = Prefs::GetString(pSaverKey);
    if (USE_BINARY) data = BinaryDataSaver::Load(pSaverKey);
    return data;
}

void KeyValueDB::SetData(std::string_view pSaverKey, std::string_view pData) {
    if (USE_PLAYERPREFS) {
        Prefs::SetString(pSaverKey, pData);
        Prefs::Save();
    }
    if (USE_BINARY) BinaryDataSaver::Save(pData, pSaverKey);
}

std::shared_ptr<KeyValueCollection> KeyValueDB::CreateCollection(const std::string& key,
                                                                 std::shared_ptr<const IEncryption> pEncryption) {
    if (Live().contains(key)) {
        Debug::LogError("Collection " + key + " Existed");
        return nullptr;
    }
    auto collection = std::make_shared<KeyValueCollection>(key, std::move(pEncryption));
    RecordInIndex(key);
    Live().try_emplace(key, collection);
    return collection;
}

std::shared_ptr<KeyValueCollection> KeyValueDB::GetCollection(std::string_view key) {
    const auto* found = Live().Find(key);
    return found != nullptr ? *found : nullptr;
}

const KeyValueDB::Collections& KeyValueDB::collections() {
    return Live();
}

std::vector<std::string> KeyValueDB::GetCollectionKeys() {
    const std::string index = Prefs::GetString(COLLECTIONS);
    if (index.empty()) return {};
    return Engine::Strings::Split(index, ':');
}

std::vector<KeyValueSS> KeyValueDB::GetCollectionKeys(std::string_view pSaverKey) {
    return JsonHelper::ToList<KeyValueSS>(GetData(pSaverKey)).value_or(std::vector<KeyValueSS>{});
}

Engine::OrderedMap<std::string, std::vector<KeyValueSS>> KeyValueDB::GetAllDataKeyValues() {
    Engine::OrderedMap<std::string, std::vector<KeyValueSS>> all;
    for (const auto& id : IndexedIds()) {
        all.insert_or_assign(id, GetCollectionKeys(id));
    }
    return all;
}

std::string KeyValueDB::GetAllData() {
    std::vector<KeyValueSS> backup;
    for (const auto& id : IndexedIds()) {
        backup.emplace_back(id, GetData(id));
    }
    return JsonHelper::ToJson(backup);
}

void KeyValueDB::BackupData(const std::filesystem::path& filePath) {
    if (!Engine::Files::Write(filePath, GetAllData())) {
        throw std::runtime_error("Could not write the backup to " + filePath.string());
    }
}

void KeyValueDB::RestoreData(const std::filesystem::path& filePath) {
    const auto text = Engine::Files::Read(filePath);
    if (!text) throw std::runtime_error("Could not read the backup " + filePath.string());
    if (!text->empty()) ImportData(*text);
}

void KeyValueDB::ImportData(std::string_view pJsonData) {
    const auto pairs = Engine::ParseJson<std::vector<KeyValueSS>>(pJsonData);
    if (!pairs) return;
    for (const auto& [id, stored] : *pairs) {
        // The id becomes a file name: one from a doctored backup must not lead out of the data folder.
        if (USE_BINARY && !BinaryDataSaver::IsValidName(id)) {
            Debug::LogError("Skipped the backed-up collection '" + id + "': its id is no plain file name");
            continue;
        }
        if (USE_PLAYERPREFS) Prefs::SetString(id, stored);
        if (USE_BINARY) BinaryDataSaver::Save(stored, id);
        if (const auto live = GetCollection(id)) {
            live->Replace(JsonHelper::ToList<KeyValueSS>(stored).value_or(std::vector<KeyValueSS>{}));
        }
    }
    Prefs::Save();
}

void KeyValueDB::DeleteAll() {
    for (const auto& [id, collection] : Live()) {
        collection->RemoveAll();
    }
    Prefs::Save();
}

void KeyValueDB::LogData() {
    bool any = false;
    for (const auto& id : IndexedIds()) {
        Debug::Log("Key " + id + ": " + GetData(id));
        any = true;
    }
    if (!any) Debug::Log("No Data");
}

void KeyValueDB::ResetForNewRun() {
    Live().clear();
}

}  // namespace Quendel::Data::KeyValue
