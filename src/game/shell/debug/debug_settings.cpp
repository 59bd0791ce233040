/*
 * Reads the settings afresh from a JSON asset on each call to Load.
 */
#include "game/shell/debug/debug_settings.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"

namespace Game {

DebugSettings DebugSettings::Load() {
    const std::string text = Engine::Assets::LoadText("config/DebugSettings").value_or("");
    // A missing file becomes empty text and a failed parse a null value, so the lookups below
    // always have a Json to work on.
    const Engine::Json json = Engine::Json::Parse(text).value_or(nullptr);
    DebugSettings settings{.consoleEntryCode = json["consoleEntryCode"].AsString(),
                           .cheatTouchesCount = json["cheatTouchesCount"].AsInt(),
                           .cheatPassword = json["cheatPassword"].AsString()};
    // Reads exactly four entries; further ones are ignored.
    for (size_t turn = 0; turn < settings.tapSequence.size(); ++turn) {
        settings.tapSequence[turn] = json["tapSequence"][turn].AsInt();
    }
    return settings;
}

}  // namespace Game
