/*
 * Switches a full-size invisible image on while a count of requests is above zero, so overlapping
 * callers can each block and unblock.
 */
#include "game/shell/scene_loader/screen_interaction_blocker.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace Game {

ScreenInteractionBlocker& ScreenInteractionBlocker::Build(Engine::Node& root) {
    root.Stretch();
    auto& blocker = root.Add<ScreenInteractionBlocker>();
    Engine::Node& panel = root.AddChild("BlockInteractionPanel");
    panel.Stretch();
    panel.Add<Engine::Image>().SetColor(Engine::Color::Clear());
    blocker._blockInteractionPanel = panel;
    return blocker;
}

void ScreenInteractionBlocker::OnCreate() {
    MonoSingleton::OnCreate();
    SetCount(0);
}

void ScreenInteractionBlocker::SetCount(int count) {
    // The count stops at 0: a surplus Unblock gives 0, not -1, so the next Block still makes 1 and
    // blocks.
    _blockingTimesCount = std::max(count, 0);
    _blockInteractionPanel->SetActive(IsBlocking());
}

}  // namespace Game
