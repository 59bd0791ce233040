/*
 * Collects item amounts per level and writes them, like the monetisation settings, as JSON.
 */
#include "game/level/tools/developer_exports.h"

#include <algorithm>

#include "engine/core/json_binding.h"
#include "engine/storage/files.h"

namespace Game {

void LevelItemAmountAsset::AddData(int level, int amount) {
    // Adding (12, 30) and then (12, 45) leaves 30 for level 12.
    if (std::ranges::find(items, level, &LevelItemAmount::level) == items.end()) items.push_back({level, amount});
}

void LevelItemAmountAsset::ExportToJson() const {
    Engine::Files::Write(name + ".json", Engine::Json::Object({{"items", Engine::ToJson(items)}}).Dump());
}

void MonetConfigAsset::ExportToJson() const {
    Engine::Files::Write("MonetConfig.json", Engine::ToJsonText(monetConfig));
}

}  // namespace Game
