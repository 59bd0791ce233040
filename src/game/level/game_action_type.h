// The transitions of a level, and the ways in which a lost one is revived.
#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// The director acts on LevelStarted, LevelContinued, LevelReplayed, LevelNext and ReturnHome.
enum class GameActionType : int32_t {
    LevelPassengersStartMoving,
    LevelPassengersCompletedMoving,
    LevelStartedFirstTime,
    LevelStarted,
    LevelEnded,
    LevelContinued,
    LevelReplayed,
    LevelNext,
    AdsBannerChanged,
    ReplayLevelAfterLoss,
    ReturnHome,
};

enum class ContinueType : int32_t { AddBoxAndClear3, AddBox, ClearTrays, AddBoxAndClearTrays };
BOOST_DESCRIBE_ENUM(ContinueType, AddBoxAndClear3, AddBox, ClearTrays, AddBoxAndClearTrays)

}  // namespace Game
