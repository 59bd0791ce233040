/*
 * Keeps an attached play at its node's position; when the node or the source is gone, stops it and
 * takes it off the controller's list.
 */
#include "game/audio/effects/sound_result.h"

#include "engine/scene/node.h"
#include "game/audio/effects/sound_effect_controller.h"

namespace Game {

void SoundResult::UpdatePosition() {
    if (attachedOnTransform && audioSource) {
        audioSource->GetNode().SetPosition(attachedOnTransform->Position());
        return;
    }
    attachedOnTransform = nullptr;
    Stop();
    if (controller) controller->UnregisterAttachedSound(*this);
}

}  // namespace Game
