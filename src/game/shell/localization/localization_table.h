// One table of translated texts, in the language that is loaded. `Ids` gives its name, its ids and their keys; see
// localization_common.h and localization_notif.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/task/task.h"
#include "game/shell/localization/languages.h"

namespace Engine {
class Node;
}

namespace Game {

template <class Ids>
class LocalizationTable : public Ids {
public:
    using ID = typename Ids::ID;
    using Arguments = std::vector<Engine::FormatArg>;

    static constexpr std::string_view DefaultLanguage = Languages::kDefault;
    static inline std::string Folder = "Localizations";
    // Loads by asset key ("<path>.txt") in place of by file name.
    static inline bool KeyedAssets = false;

    // Arguments fill "{0}", "{1}" and so on. An id or a key that is not loaded gives the empty text.
    static std::string Get(int id, const Arguments& args = {});
    static std::string Get(std::string_view key, const Arguments& args = {}) { return Get(GetIndex(key), args); }
    // These also tell which id the key has.
    static std::string Get(std::string_view key, const Arguments& args, int& index);
    static std::string Get(std::string_view key, const Arguments& args, ID& id);
    // -1 for an unknown key. Case counts.
    static int GetIndex(std::string_view key);

    // The code at that place in the order of languages; empty outside it.
    static std::string GetLanguage(int index);
    // The place of the loaded language; -1 before the first load.
    static int CurLangIndex();
    static std::string CurrentLanguage() { return Languages::Chosen(); }
    // Reloads this table alone. The player's choice goes through LocalizationsManager.
    static void SetCurrentLanguage(std::string_view code);

    // Both load the chosen language, unless it is loaded. When the very first load fails, the default stands in.
    static void Init();
    static Engine::Task<> InitAsync();
    static Engine::Event<>& OnLanguageChanged();
    // Throws std::runtime_error for anything but a JSON array of strings.
    static std::vector<std::string> GetJsonList(std::string_view json);

    // Keeps the label on `obj` showing that text, in whatever language is loaded.
    static void RegisterDynamicText(Engine::Node* obj, int key, std::vector<std::string> args = {});
    static void RegisterDynamicText(Engine::Node* obj, std::string_view key, std::vector<std::string> args = {});
    static void UnregisterDynamicText(const Engine::Node* obj);

private:
    struct DynamicText;
    struct State;
    enum class Reading { AtOnce, InBackground };

    static State& Shared();
    static Engine::Task<> Load(Reading reading);
    static Engine::Task<bool> ReadTexts(int language, Reading reading);
    static void Refresh(DynamicText& text);
};

}  // namespace Game
