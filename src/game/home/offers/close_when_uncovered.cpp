/*
 * Closes a panel at once when it is on top and not in transition, and otherwise leaves it to a
 * routine that waits for that moment.
 */
#include "game/home/offers/close_when_uncovered.h"

#include "engine/task/wait.h"
#include "framework/ui/panel_controller.h"

namespace Game {
namespace {

Engine::Task<> CloseOnceOnTop(Engine::Ref<Quendel::PanelController> panel) {
    // The wait also ends when the panel gets hidden some other way; Back is then skipped, since it
    // would close whichever popup is on top.
    co_await Engine::Until([panel] { return !panel->Displayed() || (IsTopPanel(*panel) && !panel->Transiting()); });
    if (panel->Displayed()) panel->Back();
}

}  // namespace

bool IsTopPanel(const Quendel::PanelController& panel) {
    return panel.ParentPanel() != nullptr && panel.ParentPanel()->TopPanel() == &panel;
}

void CloseWhenUncovered(Quendel::PanelController& panel) {
    if (!panel.Displayed()) return;
    if (IsTopPanel(panel) && !panel.Transiting()) return panel.Back();
    panel.StartRoutine(CloseOnceOnTop(Engine::Ref(&panel)));
}

}  // namespace Game
