/*
 * Holds the texts of one table in memory and swaps them when the language changes. Load picks the
 * language, ReadTexts fetches and parses its file, and after that the registered labels are
 * rewritten and the event is raised. Get and the label refresh read the same shared state, so they
 * see whichever language was loaded last. Each set of ids has its own state, and so its own
 * language and labels.
 */
#include "game/shell/localization/localization_table.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/core/immortal.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/shell/localization/localization_common.h"
#include "game/shell/localization/localization_notif.h"

namespace Game {
namespace {

// Takes the key by value, so that the coroutine still owns it after it has been suspended. Gives
// nullopt when no asset arrived.
Engine::Task<std::optional<std::string>> LoadTextAsset(std::string key) {
    const auto load = Engine::AssetLoader::Load<Engine::TextAsset>(std::move(key));
    const Engine::TextAsset asset = co_await load.AsTask();
    Engine::AssetLoader::Release(load);
    co_return asset ? std::optional(asset.text) : std::nullopt;
}

}  // namespace

// A label that follows the language: its node, the text it shows and the arguments for it.
template <class Ids>
struct LocalizationTable<Ids>::DynamicText {
    Engine::Ref<Engine::Node> obj;
    int key = -1;
    std::vector<std::string> args;
    // The language in which the label was last written; -1 makes it due as soon as a language is
    // loaded.
    int curLangIndex = -1;
};

template <class Ids>
struct LocalizationTable<Ids>::State {
    // An id is the place of its text here. Empty until a load succeeds.
    std::vector<std::string> texts;
    int language = -1;
    std::vector<DynamicText> dynamicTexts;
    Engine::Event<> onLanguageChanged;
};

template <class Ids>
auto LocalizationTable<Ids>::Shared() -> State& {
    return Engine::Immortal<State>();
}

// The range is checked against the loaded texts, not against the ids, so a file that is too short
// gives empty texts for its missing end. Without arguments the text comes back unformatted, with
// any "{0}" still in it.
template <class Ids>
std::string LocalizationTable<Ids>::Get(int id, const Arguments& args) {
    const std::vector<std::string>& texts = Shared().texts;
    if (id < 0 || id >= std::ssize(texts)) return {};
    return args.empty() ? texts[size_t(id)] : Engine::FormatList(texts[size_t(id)], args);
}

template <class Ids>
std::string LocalizationTable<Ids>::Get(std::string_view key, const Arguments& args, int& index) {
    index = GetIndex(key);
    return Get(index, args);
}

template <class Ids>
std::string LocalizationTable<Ids>::Get(std::string_view key, const Arguments& args, ID& id) {
    id = ID(GetIndex(key));
    return Get(id, args);
}

// Compares the keys one by one. The place found serves as the id because idString has the order of
// the enum.
template <class Ids>
int LocalizationTable<Ids>::GetIndex(std::string_view key) {
    const auto found = std::ranges::find(Ids::idString, key);
    return found == Ids::idString.end() ? -1 : int(found - Ids::idString.begin());
}

template <class Ids>
std::string LocalizationTable<Ids>::GetLanguage(int index) {
    return index >= 0 && index < std::ssize(Languages::kCodes) ? std::string(Languages::kCodes[size_t(index)]) : "";
}

template <class Ids>
int LocalizationTable<Ids>::CurLangIndex() {
    return Shared().language;
}

// A code that is unknown or already chosen stores nothing, and so starts no load.
template <class Ids>
void LocalizationTable<Ids>::SetCurrentLanguage(std::string_view code) {
    if (Languages::Change(code)) Init();
}

// The flow runs under the runtime's lifetime, and the caller gets no task to await.
template <class Ids>
void LocalizationTable<Ids>::Init() {
    Engine::Runtime::Lifetime().StartFlow(Load(Reading::AtOnce));
}

template <class Ids>
Engine::Task<> LocalizationTable<Ids>::InitAsync() {
    return Load(Reading::InBackground);
}

template <class Ids>
Engine::Event<>& LocalizationTable<Ids>::OnLanguageChanged() {
    return Shared().onLanguageChanged;
}

// One item that is not a string rejects the whole file, since leaving it out would shift the id of
// each text after it. An empty array passes and gives an empty list.
template <class Ids>
std::vector<std::string> LocalizationTable<Ids>::GetJsonList(std::string_view json) {
    const auto list = Engine::Json::Parse(Engine::Strings::WithoutByteOrderMark(json));
    if (!list || !list->IsArray() || !std::ranges::all_of(list->Items(), &Engine::Json::IsString)) {
        throw std::runtime_error(fmt::format("A file of {} is not a JSON array of strings.", Ids::kTableName));
    }
    std::vector<std::string> texts;
    for (const Engine::Json& item : list->Items()) {
        texts.push_back(item.AsString());
    }
    return texts;
}

// Settles on a language, reads it, and then brings the labels and listeners up to date. A first
// load that fails without keyed assets leaves the language at -1, so the next call counts as a
// first load again.
template <class Ids>
Engine::Task<> LocalizationTable<Ids>::Load(Reading reading) {
    State& state = Shared();
    const bool isFirstLoad = state.language < 0;
    const int fallback = Languages::IndexOf(DefaultLanguage);
    int language = Languages::IndexOf(CurrentLanguage());
    // The stored code may be none of ours. A first load then takes the default, and a later one
    // keeps what is loaded and ends at the next check.
    if (language < 0) language = isFirstLoad ? fallback : state.language;
    if (language == state.language) co_return;

    bool read = co_await ReadTexts(language, reading);
    // If "vi" (1) cannot be read at first, "en" (0) is loaded while the preference still says
    // "vi". The next load sees 1 against 0 and tries "vi" again.
    if (!read && isFirstLoad && language != fallback) {
        language = fallback;
        read = co_await ReadTexts(language, reading);
    }
    // A keyed load switches the language even when it failed; the texts so far then stay in use.
    if (!read && !KeyedAssets) co_return;

    // Set before the labels are refreshed, because Refresh skips those that already have this
    // index.
    state.language = language;
    // Entries whose node is gone must go first, as Refresh dereferences the node.
    std::erase_if(state.dynamicTexts, [](const DynamicText& text) { return !text.obj; });
    std::ranges::for_each(state.dynamicTexts, Refresh);
    state.onLanguageChanged.Raise();
}

// False when the file is missing. A malformed file also gives false before any language is loaded;
// later its exception passes through Load.
template <class Ids>
Engine::Task<bool> LocalizationTable<Ids>::ReadTexts(int language, Reading reading) {
    // For example "Localizations/LocalizationNotif_vi"; an empty folder drops the slash as well.
    const std::string path =
        fmt::format("{}{}{}_{}", Folder, Folder.empty() ? "" : "/", Ids::kTableName, GetLanguage(language));
    std::optional<std::string> json;
    // Keyed assets are awaited even for Reading::AtOnce, so Init may then return before the texts
    // are there.
    if (KeyedAssets || reading == Reading::InBackground) {
        json = co_await LoadTextAsset(KeyedAssets ? path + ".txt" : path);
    } else {
        json = Engine::Assets::LoadText(path);
    }
    if (!json) {
        Engine::Log::Error("The texts {} are missing.", path);
        co_return false;
    }
    try {
        // The list is complete before it is assigned, so a parse error leaves the texts in use
        // untouched.
        Shared().texts = GetJsonList(*json);
        co_return true;
    } catch (const std::runtime_error& error) {
        // The first load is part of start-up, which must not stop over a translation.
        if (CurLangIndex() >= 0) throw;
        Engine::Log::Error("The texts {} cannot be read. {}", path, error.what());
        co_return false;
    }
}

// A node has one entry at most: registering it again updates that entry.
template <class Ids>
void LocalizationTable<Ids>::RegisterDynamicText(Engine::Node* obj, int key, std::vector<std::string> args) {
    if (obj == nullptr) return;
    std::vector<DynamicText>& texts = Shared().dynamicTexts;
    const auto known = std::ranges::find(texts, obj, [](const DynamicText& text) { return text.obj.Get(); });
    DynamicText& text = known != texts.end() ? *known : texts.emplace_back();
    // Replacing the entry resets its language to -1, which makes Refresh write the label. The same
    // key and arguments again leave it as it is.
    if (!text.obj || text.key != key || text.args != args) text = {.obj = obj, .key = key, .args = std::move(args)};
    Refresh(text);
}

template <class Ids>
void LocalizationTable<Ids>::RegisterDynamicText(Engine::Node* obj, std::string_view key,
                                                 std::vector<std::string> args) {
    RegisterDynamicText(obj, GetIndex(key), std::move(args));
}

template <class Ids>
void LocalizationTable<Ids>::UnregisterDynamicText(const Engine::Node* obj) {
    std::erase_if(Shared().dynamicTexts, [obj](const DynamicText& text) { return text.obj.Get() == obj; });
}

// Before the first load both indices are -1, so the label is left alone until Load comes round to
// it.
template <class Ids>
void LocalizationTable<Ids>::Refresh(DynamicText& text) {
    if (text.curLangIndex == CurLangIndex()) return;
    // A node without a label is still marked as done, and is looked at again after a change of
    // language or of its registration.
    if (auto* label = text.obj->template Get<Engine::Label>()) {
        label->SetText(Get(text.key, Arguments(text.args.begin(), text.args.end())));
    }
    text.curLangIndex = CurLangIndex();
}

// The method bodies are in this source file, so a table with other ids needs its own line here to
// link.
template class LocalizationTable<CommonTextIds>;
template class LocalizationTable<NotifTextIds>;

}  // namespace Game
