// The records of the running game by key, and the index of those keys in the preferences. Apart from CreateCollection,
// its operations are for developer tools.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "framework/data/store/j_object_data.h"

namespace Quendel {

class JObjectDB {
public:
    using Registry = Engine::OrderedMap<std::string, std::shared_ptr<JObjectData>>;
    // Each key with its record's JSON.
    using Texts = Engine::OrderedMap<std::string, std::string>;
    using DataObject = std::variant<std::shared_ptr<JObjectData>, Engine::Json>;

    // Registers a record and loads it; with nothing to load, it takes the saved members of `defaultValue`. A key that
    // is taken reloads the record it has, and gives null when that is of another type.
    template <class T>
    static std::shared_ptr<T> CreateCollection(const std::string& key, const T* defaultValue = nullptr) {
        return std::dynamic_pointer_cast<T>(Register(key, [] { return std::make_shared<T>(); }, defaultValue));
    }

    // In the order of registration.
    static Registry& Collections();
    static std::shared_ptr<JObjectData> GetCollection(std::string_view key);

    // While nothing is registered, these four describe what is stored.
    static std::vector<std::string> GetCollectionKeys();
    static Texts GetAllData();
    static Engine::OrderedMap<std::string, DataObject> GetAllDataObjects();
    static std::string ToJson();

    // None of these flushes the preferences.
    static void Save();
    static void Reload();
    static void Delete(const std::string& key);
    static void DeleteAll();

    // Reads what ToJson writes. None for "null"; throws std::invalid_argument for anything but an object of strings.
    static std::optional<Texts> ParseTexts(std::string_view jsonData);
    // Stores the texts, loads them into the registered records and flushes. The models are not told.
    static void Import(std::string_view jsonData);
    // To the log and the clipboard.
    static void CopyAllData();
    // Writes "<name>.json" into the data folder and gives its path; with no name, one is made from the date. Throws
    // when the name leads out of the folder or the file cannot be written.
    static std::filesystem::path Backup(std::string_view customFileName = {}, bool openDirectory = false);
    // Throws when the file cannot be read.
    static void Restore(const std::filesystem::path& filePath);

private:
    using Factory = std::function<std::shared_ptr<JObjectData>()>;

    static std::shared_ptr<JObjectData> Register(const std::string& key, const Factory& create,
                                                 const JObjectData* defaultValue);
};

}  // namespace Quendel
