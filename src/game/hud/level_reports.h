// The analytics records that the level's interface sends about the level in play.
#pragma once

#include "game/tracking/records/level_records.h"

namespace Game::LevelReports {

// Sends the record with a snapshot of the board: level, duration, progression, required moves and free cache places.
void SendAnalysis(Feature_LEVEL_ANALYSIS record);
// The level ends without a win: `_end` for a loss, `_surrender` for a quit.
void SendLevelLost(Feature_LEVEL_TRACK::ACTION_NAME actionName);

}  // namespace Game::LevelReports
