/*
 * Turns moments of the running level into analytics events. There are two kinds of record: the
 * track record follows starts, moves, revives and wins, and the analysis record follows starts,
 * tier changes, revives and every ending. Callers pass in only what they have just worked out; the
 * rest is read from the game's shared state at the moment of the call, so an event has to be sent
 * before that state moves on.
 */
#include "game/level/director/level_analytics.h"

#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/data/data_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/game_director.h"
#include "game/tracking/tracker.h"

namespace Game::LevelAnalytics {

namespace {

using Track = Feature_LEVEL_TRACK;
using Analysis = Feature_LEVEL_ANALYSIS;

int Level() {
    return DataManager::Local().RealCurrentLevel();
}

// In percent, with its fraction. The analysis events cut the fraction off, so 66.7 is logged as
// 66.
float Progress() {
    return GameDirector::GameDifficultyManager().LevelProgress();
}

}  // namespace

// Takes the record by value, fills in the two marks from the run's data and hands it back, so that
// a caller can wrap a record while building it.
Track WithHelpUsed(Track record) {
    const TransitionedData& run = DataManager::Transitioned();
    record.is_view_ads = run.HasWatchedRewardAdsBetweenStartEndLevel ? Track::IS_VIEW_ADS::_1 : Track::IS_VIEW_ADS::_0;
    record.is_use_booster =
        run.HasUsedBoosterBetweenStartEndLevel ? Track::IS_USE_BOOSTER::_1 : Track::IS_USE_BOOSTER::_0;
    return record;
}

void Started() {
    Tracker::LogEvent(
        Track{.action_type = Track::ACTION_TYPE::_start, .action_name = Track::ACTION_NAME::_start, .level = Level()});
    Tracker::LogEventLevelAnalysis(
        {.action_type = Analysis::ACTION_TYPE::_start, .action_name = Analysis::ACTION_NAME::_start, .level = Level()});
}

// Sends a track record only. The percentage comes from the caller and is not read again here.
void ItemMoved(int wholePercent) {
    Tracker::LogEvent(WithHelpUsed({.progress = wholePercent,
                                    .duration = GameDirector::LevelDuration(),
                                    .action_type = Track::ACTION_TYPE::_action,
                                    .action_name = Track::ACTION_NAME::_move_success,
                                    .level = Level()}));
}

void TierChanged(const DifficultConfig& tier, int wholePercent) {
    // Designated initialisers must keep the order in which the record declares its fields, so a
    // new value has to go where its field stands.
    Tracker::LogEventLevelAnalysis(
        {.action_type = Analysis::ACTION_TYPE::_action,
         .action_name = Analysis::ACTION_NAME::_breakpoint,
         .level = Level(),
         .duration = GameDirector::LevelDuration(),
         .progression = wholePercent,
         .available_slot = GameDirector::CacheHoles().FreeHolesCount(),
         .difficulty_point_type = Engine::Format("{0}_{1}", tier.mnbpValue, tier.mxbpValue)});
}

// Call this before the revive changes the board, as OnLevelContinued does: the required moves then
// describe the position in which the player was stuck. The kind of revive is read from the
// director, so it must have been chosen by then.
void Revived() {
    Tracker::LogEvent(Track{.revive_type = GameDirector::CurrentLevelContinueType,
                            .duration = GameDirector::LevelDuration(),
                            .action_type = Track::ACTION_TYPE::_action,
                            .action_name = Track::ACTION_NAME::_revive,
                            .level = Level()});
    Tracker::LogEventLevelAnalysis({.action_type = Analysis::ACTION_TYPE::_action,
                                    .action_name = Analysis::ACTION_NAME::_revive,
                                    .level = Level(),
                                    .duration = GameDirector::LevelDuration(),
                                    .progression = int(Progress()),
                                    .required_moves = GameDirector::BoxesContainer().RequiredMovesToCompleteAnyBox()});
}

// Must run before the win is booked, because booking raises the current level and both records
// would then name the next one. The play time is passed in, so that the events and the booked
// result agree on it.
void Ended(bool isWin, int playSeconds) {
    // A loss sends no track record; it shows only in the analysis event below.
    if (isWin) {
        Tracker::LogEvent(WithHelpUsed({.progress = Progress(),
                                        .duration = playSeconds,
                                        .action_type = Track::ACTION_TYPE::_end,
                                        .result = Track::RESULT::_win,
                                        .action_name = Track::ACTION_NAME::_end,
                                        .level = Level()}));
    }
    Tracker::LogEventLevelAnalysis({.action_type = Analysis::ACTION_TYPE::_end,
                                    .action_name = Analysis::ACTION_NAME::_end,
                                    .level = Level(),
                                    .duration = playSeconds,
                                    .progression = int(Progress()),
                                    .result = isWin ? Analysis::RESULT::_win : Analysis::RESULT::_lose});
}

}  // namespace Game::LevelAnalytics
