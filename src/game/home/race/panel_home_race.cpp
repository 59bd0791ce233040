// The home root's openers of the race and its start popup.
#include <memory>

#include "framework/ui/panel_events.h"
#include "framework/ui/scroll/horizontal_snap_scroll_view.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/home/profile/popup_edit_user_name.h"
#include "game/home/race/panel_race.h"
#include "game/home/race/popup_race_start.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"
#include "game/shell/boot/game_boostrap.h"

namespace Game {
namespace {

// A bootstrap that does not exist counts as being offline.
bool IsOnline() {
    const auto bootstrap = GameBoostrap::Instance();
    return bootstrap && bootstrap->IsOnline();
}

// A missing root or scroll view counts as the page not being shown.
bool HomePageShown() {
    const auto root = HomeUIRoot::Instance();
    return root && root->mainMenuScrollView && root->mainMenuScrollView->GetNode().IsActiveInHierarchy();
}

}  // namespace

void PanelHome::ShowPanelRace(std::string placement, bool queue) {
    if (!IsOnline() || !HomePageShown()) return;
    // Captures by value, because it may run long after this call has returned, when the name popup
    // hides.
    const auto show = [this, queue, placement] {
        using State = RaceRoundData::State_;
        const State state = DataManager::Local().CompetitionData().race.round.State();
        // A new round starts only if there is none or the last one is settled. A finished round
        // that is still unclaimed opens as it is, so that its reward can be claimed.
        if (state == State::None || state == State::Rewarded) DataManager::Local().CompetitionModel().StartNewRound();
        const Engine::Ref<PanelRace> panel =
            queue ? Queued(m_panelRace) : PushPanel(m_panelRace.Get(), true, true, true);
        if (panel) panel->showFrom = placement;
    };
    if (!DataManager::Local().PlayerData().userName.empty()) return show();

    BlockQueue(true);
    const Engine::Ref<PopupEditUserName> popup = OnTop(m_popupEditUserName);
    if (!popup) return;
    auto listener = std::make_shared<Engine::ListenerId>();
    *listener = popup->onDidHide.Add(this, [this, show, popup, listener] {
        if (popup) popup->onDidHide.Remove(*listener);
        // Released before `show` runs, since that may put the race panel into the same queue.
        BlockQueue(false);
        // The record is read again: a popup closed without a valid name leaves it empty, and then
        // the race does not open.
        if (!DataManager::Local().PlayerData().userName.empty()) show();
    });
}

// Checks for the home page only; the connection is checked by ShowPanelRace.
void PanelHome::ShowPopupRaceStart(bool queue) {
    if (!HomePageShown()) return;
    if (queue) {
        Queued(m_popupRaceStart);
    } else {
        OnTop(m_popupRaceStart);
    }
}

}  // namespace Game
