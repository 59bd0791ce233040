/*
 * Splits an early exit into two calls that its callers join with a float. The first reports the
 * loss, takes the life and returns the seconds played; the second records the lost result with
 * those seconds and raises the event that leads home. Callers close their panel between the two.
 */
#include "game/hud/pause/level_quit.h"

#include "game/data/data_manager.h"
#include "game/hud/level_reports.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game::LevelQuit {

float Surrender() {
    // Read before the reports and handed back, so the recorded time stops at the quit and does not
    // depend on how the panels close.
    const float seconds = GameDirector::LevelDuration();
    LevelReports::SendLevelLost(Feature_LEVEL_TRACK::ACTION_NAME::_surrender);
    using Analysis = Feature_LEVEL_ANALYSIS;
    LevelReports::SendAnalysis({.action_type = Analysis::ACTION_TYPE::_end,
                                .action_name = Analysis::ACTION_NAME::_surrender,
                                .result = Analysis::RESULT::_lose});
    DataManager::Local().DeductLife(1, Constant::GROUP_PLACEMENT_IN_GAME, "_quit_game");
    return seconds;
}

void LeaveForHome(float secondsPlayed) {
    DataManager::Local().RecordLevelPlayResult(false, secondsPlayed);
    GameDirector::EventDispatcher()->GameActionProceeded.Raise(GameActionType::ReturnHome);
}

}  // namespace Game::LevelQuit
