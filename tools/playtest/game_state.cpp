/*
 * Answers questions about the running game as JSON, by key. A table pairs each key with a function
 * that reads the live value, so nothing is cached between calls. Keys that start with "saved."
 * bypass the table and walk into a stored record instead. Read fetches one value, Whole gathers
 * the table into one object, and Matches compares a value with a text.
 */
#include "game_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "command.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/pointer/raycast.h"
#include "engine/ui/visible_texts.h"
#include "framework/data/store/j_object_db.h"
#include "framework/ui/panel_root.h"
#include "game/data/local_data_manager.h"

namespace Playtest::GameState {
namespace {

using Engine::Json;

Json ListOf(const std::vector<std::string>& texts) {
    return Json::Array({texts.begin(), texts.end()});
}

Json Tappables() {
    Json list = Json::Array();
    for (const auto& [node, point] : Engine::Raycast::Tappables()) {
        // Points are given in whole window pixels, not in the screen units that the raycast
        // reports.
        const Engine::Vec2 pixel = Engine::Screen::ToWindow(point);
        list.Add(Json::Object({{"name", node->Name()}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}}));
    }
    return list;
}

// Controls whose names start with Debug do not count, so a screen that offers nothing else is not
// ready.
bool Ready() {
    return std::ranges::any_of(Engine::Raycast::Tappables(),
                               [](const auto& tappable) { return !tappable.node->Name().starts_with("Debug"); });
}

// Null until the saved data is there.
template <class Read>
Json Saved(Read read) {
    const Engine::Ref<Game::LocalDataManager> data = Game::LocalDataManager::Instance();
    return data && data->Initialzied() ? Json(read(*data)) : Json();
}

// Each is worked out only when it is asked for, since `until` asks in every frame.
constexpr std::pair<std::string_view, Json (*)()> kKeys[] = {
    {"scene", [] { return Json(Engine::Scenes::Active().Name()); }},
    {"ready", [] { return Json(Ready()); }},
    {"level", [] { return Saved([](const auto& data) { return data.RealCurrentLevel(); }); }},
    {"coins", [] { return Saved([](const auto& data) { return data.CurrentCoins(); }); }},
    {"lives", [] { return Saved([](const auto& data) { return data.CurrentLives(); }); }},
    {"panels", [] { return ListOf(Quendel::PanelRoot::OpenPanelNames()); }},
    {"strays", [] { return ListOf(Quendel::PanelRoot::Strays()); }},
    {"tappable", Tappables},
    {"texts", [] { return ListOf(Engine::VisibleTexts()); }},
    {"objects", [] { return Json(Engine::Node::LiveCount()); }},
    {"draws", [] { return Json(Engine::Renderer::BuildFrame()); }},
    {"failures", [] { return Json(Engine::Log::FailureCount()); }},
};

// "saved.Player.boosters.0.v": a member of a record as it would be saved now, with list items by number. Null when
// there is no such record or member.
Json SavedMember(std::string_view path) {
    // With no dot in the path the whole record is returned, since the loop below never starts.
    const size_t dot = path.find('.');
    const auto record = Quendel::JObjectDB::GetCollection(path.substr(0, dot));
    if (!record) return Json();
    std::optional<Json> json = Json::Parse(record->ToJson());
    Json member = json ? std::move(*json) : Json();
    // start stands on the dot before the current part. For Player.boosters.0.v it goes 6, 15, 17,
    // giving boosters, 0 and v, and a null member ends the walk early.
    for (size_t start = dot; start != std::string_view::npos && !member.IsNull();) {
        const size_t end = path.find('.', start + 1);
        const std::string_view part = path.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        start = end;
        if (member.IsArray()) {
            size_t index = 0;
            const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), index);
            // An index must be all digits and within the list, so -1, 1x or one past the end gives
            // null. The child is copied out first, because it lives inside the member being
            // overwritten.
            member = error == std::errc() && rest == part.data() + part.size() && index < member.Size()
                         ? Json(member[index])
                         : Json();
        } else {
            const Json* found = member.IsObject() ? member.Find(part) : nullptr;
            member = found ? Json(*found) : Json();
        }
    }
    return member;
}

// An object is compared by its name, and a list matches when one of its items does or when its
// whole text equals the value. So "tappable" matches the name of any control in it, while an empty
// list matches only its own text.
bool Holds(const Json& json, std::string_view value) {
    if (json.IsObject()) return Holds(json["name"], value);
    if (!json.IsArray() || json.ToString() == value) return json.ToString() == value;
    return std::ranges::any_of(json.Items(), [&](const Json& item) { return Holds(item, value); });
}

}  // namespace

Json Whole() {
    Json state = Json::Object();
    // This runs every reader, including the one that builds a frame to count draws, so it costs
    // more than a single Read. Saved members are not part of the result.
    for (const auto& [key, read] : kKeys) {
        state.Set(key, read());
    }
    return state;
}

Json Read(std::string_view key) {
    for (const auto& [known, read] : kKeys) {
        if (known == key) return read();
    }
    // A saved path that leads nowhere gives null, while any other unknown key throws as a mistake
    // in the script.
    if (key.starts_with("saved.")) return SavedMember(key.substr(6));
    throw UsageError(fmt::format("the state has no key \"{}\"", key));
}

bool Matches(std::string_view key, std::string_view value) {
    return Holds(Read(key), value);
}

}  // namespace Playtest::GameState
