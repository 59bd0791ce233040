// The home root's opener of the profile editor.
#include <memory>

#include "game/home/panel_home.h"
#include "game/home/profile/panel_edit_profile.h"

namespace Game {

void PanelHome::ShowPanelEditProfile(std::function<void()> onDidHide) {
    const Engine::Ref<PanelEditProfile> panel = OnTop(m_panelEditProfile);
    if (!panel || !onDidHide) return;
    // The listener needs its own id to remove itself, but Add returns that id only afterwards, so
    // the two share it through a pointer. Removal limits the callback to one hiding.
    auto listener = std::make_shared<Engine::ListenerId>();
    *listener = panel->onDidHide.Add(this, [panel, listener, onDidHide] {
        if (panel) panel->onDidHide.Remove(*listener);
        onDidHide();
    });
}

}  // namespace Game
