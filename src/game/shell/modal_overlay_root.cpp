#include "game/shell/modal_overlay_root.h"

#include <algorithm>

#include "engine/scene/input.h"

namespace Game {

void ModalOverlayRoot::OpenModal(Engine::Ref<Quendel::PanelController> panel) {
    // Taken before the panel shows, so that the back key reaches nothing beneath in this frame either.
    Engine::Input::SetKeyboardCaptured(true);
    _holdsKeyboard = true;
    PushPanelToTop(panel, false);
}

void ModalOverlayRoot::OnAnyChildHide(Quendel::PanelController& panel) {
    PanelRoot::OnAnyChildHide(panel);
    if (StackCount() > 0 || !_holdsKeyboard) return;
    _holdsKeyboard = false;
    Engine::Input::SetKeyboardCaptured(false);
}

void ModalOverlayRoot::OnUpdate() {
    if (!_holdsKeyboard || std::ranges::count(Engine::Input::KeyPresses(), Engine::Key::Escape) == 0) return;
    BackOnTopPanel();
}

}  // namespace Game
