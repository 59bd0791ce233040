// One level asset: assets/levels/<name>.json, read when its record is first asked for.
#pragma once

#include <optional>
#include <string>

#include "game/level/records/level_info.h"

namespace Engine {
class Json;
}

namespace Game {

class SOLevel {
public:
    SOLevel() = default;
    explicit SOLevel(std::string name, std::optional<LevelInfo> record = {})
        : _name(std::move(name)), level(std::move(record)) {}

    // The level whose file has that number: 7 is "007".
    static SOLevel Numbered(int number);

    const std::string& Name() const { return _name; }
    // Throws when the file is missing or does not parse.
    const LevelInfo& Level() const;

    // Writes the record to Level/<name>.json in the player's data folder.
    void ExportToJson() const;

private:
    std::string _name;
    mutable std::optional<LevelInfo> level;
};

// A list of levels holds just their names.
Engine::Json EncodeJson(const SOLevel& level);
bool DecodeJson(const Engine::Json& json, SOLevel& level);

}  // namespace Game
