/*
 * Fills analytics records from the current state of the level and hands them to the tracker, with
 * one function for each kind of record.
 */
#include "game/hud/level_reports.h"

#include <cmath>

#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/data/data_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/director/level_analytics.h"
#include "game/level/game_director.h"
#include "game/tracking/tracker.h"

namespace Game::LevelReports {

// Works on a copy, so the caller's record stays as it was; fields other than the five set here are
// sent as given.
void SendAnalysis(Feature_LEVEL_ANALYSIS record) {
    record.level = DataManager::Local().RealCurrentLevel();
    record.duration = GameDirector::LevelDuration();
    // Progress is rounded down: 42.9 is sent as 42.
    record.progression = int(std::floor(GameDirector::GameDifficultyManager().LevelProgress()));
    record.required_moves = GameDirector::BoxesContainer().RequiredMovesToCompleteAnyBox();
    record.available_slot = GameDirector::CacheHoles().FreeHolesCount();
    Tracker::LogEventLevelAnalysis(record);
}

void SendLevelLost(Feature_LEVEL_TRACK::ACTION_NAME actionName) {
    using Track = Feature_LEVEL_TRACK;
    // The result is _lose whatever action name is passed, so the name alone tells one way of
    // ending from another.
    Tracker::LogEvent(LevelAnalytics::WithHelpUsed({.duration = GameDirector::LevelDuration(),
                                                    .action_type = Track::ACTION_TYPE::_end,
                                                    .result = Track::RESULT::_lose,
                                                    .action_name = actionName,
                                                    .level = DataManager::Local().RealCurrentLevel()}));
}

}  // namespace Game::LevelReports
