// The home root's openers of the win-streak race: its start popup, and its board behind the ready popup.
#include <memory>

#include "engine/scene/prefab.h"
#include "framework/data/web/web_request_helper.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/panel_home.h"
#include "game/home/profile/popup_edit_user_name.h"
#include "game/home/win_streak/panel_win_streak_race.h"
#include "game/home/win_streak/popup_win_streak_race_ready.h"
#include "game/home/win_streak/popup_win_streak_race_start.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"

namespace Game {
namespace {

// The wraps load the panels' own prefabs, under the root.
template <class T>
void Address(Quendel::AssetBundleWrap<T>& wrap, Engine::Node& root) {
    // A key or parent that is already set is kept, so calling this before each load changes
    // nothing the second time.
    if (wrap.reference.Key().empty()) wrap.reference.SetKey(Engine::Prefab::For<T>().Key());
    if (!wrap.parent) wrap.parent = root;
}

// Loads the template when needed; false while it is loading.
template <class T>
Engine::Task<bool> Ready(Quendel::AssetBundleWrap<T>& wrap, Engine::Node& root) {
    Address(wrap, root);
    // A second tap during the load ends here, so that one load opens one panel.
    if (wrap.Loading()) co_return false;
    if (!wrap.instance && !wrap.Asset()) co_await wrap.LoadAsync();
    // Still false after a load that brought no asset; the openers then return null instead of
    // showing an empty wrap.
    co_return bool(wrap.Asset()) || bool(wrap.instance);
}

// The stack makes the instance from the loaded template, and initialises it, at the first showing.
template <class T>
Engine::Ref<T> Show(PanelHome& home, Quendel::AssetBundleWrap<T>& wrap, bool queue) {
    if (!wrap.instance) wrap.instance = wrap.Asset();
    return queue ? home.AddPanelToQueue(wrap.instance) : home.PushPanelToTop(wrap.instance, false);
}

}  // namespace

Engine::Task<Engine::Ref<PopupWinStreakRaceStart>> PanelHome::ShowPopupWinStreakRaceStart(bool queue) {
    if (!Quendel::WebRequestHelper::IsOnline()) co_return nullptr;
    if (!co_await Ready(abPopupWinStreakRaceStart, GetNode())) co_return nullptr;
    // Asked after the load, since the home screen may have been disabled while this was waiting.
    if (HomeUIIsDisabled()) co_return nullptr;
    co_return Show(*this, abPopupWinStreakRaceStart, queue);
}

Engine::Task<Engine::Ref<Quendel::PanelController>> PanelHome::ShowPanelWinStreakRace(std::string placement,
                                                                                      bool queue) {
    if (!Quendel::WebRequestHelper::IsOnline()) co_return nullptr;
    if (!co_await Ready(abPanelWinStreakRace, GetNode())) co_return nullptr;
    // Loaded even when the race is already running and only the board will show. The board's own
    // template comes first, so that it can follow the ready popup without a wait.
    if (!co_await Ready(abPopupWinStreakRaceReady, GetNode())) co_return nullptr;
    if (HomeUIIsDisabled()) co_return nullptr;

    // The race needs a name. The queue is held while the player types one; when the popup hides,
    // the whole opening starts over with the same arguments, or ends there if the name is still
    // empty.
    if (DataManager::Local().PlayerData().userName.empty()) {
        BlockQueue(true);
        const Engine::Ref<PopupEditUserName> popup = OnTop(m_popupEditUserName);
        if (!popup) co_return nullptr;
        // The id exists only once Add has returned, yet the callback needs it to remove itself, so
        // both share it through a pointer.
        auto listener = std::make_shared<Engine::ListenerId>();
        *listener = popup->onDidHide.Add(this, [this, popup, listener, placement, queue] {
            if (popup) popup->onDidHide.Remove(*listener);
            BlockQueue(false);
            if (DataManager::Local().PlayerData().userName.empty()) return;
            StartFlow(Engine::IgnoreResult(ShowPanelWinStreakRace(placement, queue)));
        });
        co_return popup;
    }

    using State = WinStreakRaceData::State_;
    const State state = DataManager::Local().CompetitionData().winStreakRace.State();
    // Only a race never begun or already paid makes way for a new one; in the other states the
    // board opens directly on the current race.
    if (state == State::None || state == State::Rewarded) {
        DataManager::Local().CompetitionModel().StartNewWinStreakRace();
        const Engine::Ref<PopupWinStreakRaceReady> ready = Show(*this, abPopupWinStreakRaceReady, queue);
        if (!ready) co_return nullptr;
        // Once: the board follows the ready popup of this race only.
        auto listener = std::make_shared<Engine::ListenerId>();
        *listener = ready->onDidHide.Add(this, [this, ready, listener, placement] {
            if (ready) ready->onDidHide.Remove(*listener);
            // Pushed straight to the top even when the ready popup came through the queue, so that
            // nothing queued slips in between the two.
            if (const Engine::Ref<PanelWinStreakRace> board = Show(*this, abPanelWinStreakRace, false)) {
                board->fromPlacement = placement;
            }
        });
        co_return ready;
    }
    const Engine::Ref<PanelWinStreakRace> board = Show(*this, abPanelWinStreakRace, queue);
    if (board) board->fromPlacement = placement;
    co_return board;
}

// True means that the loads were tried, not that they succeeded. ShowPanelWinStreakRace asks Ready
// again, so a template missing after this is loaded then.
Engine::Task<bool> PanelHome::PreloadWinStreakRace() {
    if (!Quendel::WebRequestHelper::IsOnline() || !DataManager::Local().IsWinStreakRaceActive()) co_return false;
    co_await Ready(abPanelWinStreakRace, GetNode());
    co_await Ready(abPopupWinStreakRaceReady, GetNode());
    co_return true;
}

}  // namespace Game
