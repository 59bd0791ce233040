/*
 * Bounces a node after resetting its scale and killing its running tweens, so quick repeats don't
 * build up.
 */
#include "game/home/common/counter_punch.h"

#include "engine/tween/tweens.h"

namespace Game {

void PunchCounter(Engine::Node& node) {
    node.SetLocalScale(1);
    Engine::Tweens::Kill(node);
    Engine::Tweens::PunchScale(node, Engine::Vec3(0.1f), 0.4f, 10, 1).SetEase(Engine::Ease::OutElastic).Unscaled();
}

}  // namespace Game
