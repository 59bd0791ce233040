/*
 * Loads a level's record on first use and keeps it, while lists of levels store just the names.
 */
#include "game/level/records/so_level.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/json_binding.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace Game {

SOLevel SOLevel::Numbered(int number) {
    return SOLevel(Engine::FormatValue(number, "000"));
}

const LevelInfo& SOLevel::Level() const {
    // A record given to the constructor is used without reading a file. A failed attempt stores
    // nothing, so the next call tries again.
    if (!level) {
        std::string error = "There is no such file.";
        if (const auto text = Engine::Assets::LoadText("levels/" + _name)) {
            level = Engine::ParseJson<LevelInfo>(*text, &error);
        }
        if (!level) throw std::runtime_error(error);
    }
    return *level;
}

void SOLevel::ExportToJson() const {
    // Joined as plain strings, which adds no separator between the folder and the formatted part.
    const auto path = Engine::Files::DataFolder().string() + Engine::Format(Constant::DATA_LEVEL_PATH_FORMAT, _name);
    if (Engine::Files::Write(path, Engine::ToJsonText(Level(), {.indent = 4}))) {
        Engine::Log::Info("Level '{}' exported to {}", _name, path);
    }
}

Engine::Json EncodeJson(const SOLevel& level) {
    return level.Name();
}

bool DecodeJson(const Engine::Json& json, SOLevel& level) {
    // Replaces the whole object, along with any loaded record; other JSON leaves it untouched.
    if (json.IsString()) level = SOLevel(json.AsString());
    return json.IsString();
}

}  // namespace Game
