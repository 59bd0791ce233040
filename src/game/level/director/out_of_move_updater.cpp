#include "game/level/director/out_of_move_updater.h"

#include <utility>

#include "game/board/cache/cache_holes.h"
#include "game/level/game_director.h"

namespace Game {

void OutOfMoveUpdater::Check() {
    // Between levels the cache row has no places at all, which is not the same as being full.
    if (!GameDirector::IsLevelRunning() || GameDirector::IsGameEnded || GameDirector::IsBoosterBeingUsed) return;

    const CacheHoles& cache = GameDirector::CacheHoles();
    const bool isStuck = cache.GetFreeHole() == nullptr && !cache.IsAnimating() && !cache.IsHoleAnimating() &&
                         !GameDirector::IsAnimationInProgress();
    const bool wasStuck = std::exchange(isOutOfMove, isStuck);
    if (wasStuck && isStuck) GameDirector::EventDispatcher()->GameEnded.Raise(false);
}

}  // namespace Game
