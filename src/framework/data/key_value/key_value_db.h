// The registry of the key-value store: the live collections of this run, and the index of every collection that was
// ever created on the device, through which all stored data is listed, backed up, restored and deleted.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/data/key_value/key_value_collection.h"

namespace Quendel::Data::KeyValue {

class KeyValueDB {
public:
    // The preference that holds the index, the ids joined by ":".
    static constexpr std::string_view COLLECTIONS = "8869591329116401";
    static inline bool USE_PLAYERPREFS = true;
    static inline bool USE_BINARY = false;

    using Collections = Engine::OrderedMap<std::string, std::shared_ptr<KeyValueCollection>>;

    static std::string GetData(std::string_view pSaverKey);
    // Flushes the preferences.
    static void SetData(std::string_view pSaverKey, std::string_view pData);

    // Null, with an error line, when the id is taken.
    static std::shared_ptr<KeyValueCollection> CreateCollection(
        const std::string& key, std::shared_ptr<const IEncryption> pEncryption = nullptr);
    static std::shared_ptr<KeyValueCollection> GetCollection(std::string_view key);
    static const Collections& collections();

    // The index's ids, empty ones included.
    static std::vector<std::string> GetCollectionKeys();
    static std::vector<KeyValueSS> GetCollectionKeys(std::string_view pSaverKey);
    static Engine::OrderedMap<std::string, std::vector<KeyValueSS>> GetAllDataKeyValues();

    // A JSON array with one pair for each collection of the index: its id, and its stored text as it is.
    static std::string GetAllData();
    // File errors are thrown.
    static void BackupData(const std::filesystem::path& filePath);
    static void RestoreData(const std::filesystem::path& filePath);
    static void ImportData(std::string_view pJsonData);
    // Empties and saves the live collections; the others, and the index, stay.
    static void DeleteAll();
    static void LogData();

    // Forgets the live collections, as a new run would.
    static void ResetForNewRun();
};

}  // namespace Quendel::Data::KeyValue
