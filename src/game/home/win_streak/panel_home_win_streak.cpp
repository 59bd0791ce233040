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
    if (wrap.reference.Key().empty()) wrap.reference.SetKey(Engine::Prefab::For<T>().Key());
    if (!wrap.parent) wrap.parent = root;
}

// Loads the template when needed; false while it is loading.
template <class T>
Engine::Task<bool> Ready(Quendel::AssetBundleWrap<T>& wrap, Engine::Node& root) {
    Address(wrap, root);
    if (wrap.Loading()) co_return false;
    if (!wrap.instance && !wrap.Asset()) co_await wrap.LoadAsync();
    co_return bool(wrap.Asset()) || bool(wrap.instance);
}

}  // namespace

Engine::Task<Engine::Ref<PopupWinStreakRaceStart>> PanelHome::ShowPopupWinStreakRaceStart(bool queue) {
    if (!Quendel::WebRequestHelper::IsOnline()) co_return nullptr;
    if (!co_await Ready(abPopupWinStreakRaceStart, GetNode())) co_return nullptr;
    if (HomeUIIsDisabled()) co_return nullptr;
    abPopupWinStreakRaceStart.Instantiate(false);
    Engine::Ref<PopupWinStreakRaceStart> popup = abPopupWinStreakRaceStart.instance;
    if (queue) {
        AddPanelToQueue(popup);
    } else {
        PushPanelToTop(popup, false);
    }
    co_return popup;
}

Engine::Task<Engine::Ref<Quendel::PanelController>> PanelHome::ShowPanelWinStreakRace(std::string placement,
                                                                                      bool queue) {
    (void)placement;
    if (!Quendel::WebRequestHelper::IsOnline()) co_return nullptr;
    if (!co_await Ready(abPanelWinStreakRace, GetNode())) co_return nullptr;
    if (!co_await Ready(abPopupWinStreakRaceReady, GetNode())) co_return nullptr;
    if (HomeUIIsDisabled()) co_return nullptr;

    if (DataManager::Local().PlayerData().userName.empty()) {
        BlockQueue(true);
        const Engine::Ref<PopupEditUserName> popup = OnTop(m_popupEditUserName);
        if (!popup) co_return nullptr;
        auto listener = std::make_shared<Engine::ListenerId>();
        *listener = popup->onDidHide.Add(this, [this, popup, listener, queue] {
            if (popup) popup->onDidHide.Remove(*listener);
            BlockQueue(false);
            if (DataManager::Local().PlayerData().userName.empty()) return;
            StartFlow(Engine::IgnoreResult(ShowPanelWinStreakRace("PopupEditUserName", queue)));
        });
        co_return popup;
    }

    const auto show = [this, queue](auto& panel) {
        if (queue) {
            AddPanelToQueue(panel);
        } else {
            PushPanelToTop(panel, false);
        }
    };
    using State = WinStreakRaceData::State_;
    const State state = DataManager::Local().CompetitionData().winStreakRace.State();
    abPanelWinStreakRace.Instantiate(false);
    Engine::Ref<PanelWinStreakRace> board = abPanelWinStreakRace.instance;
    if (state == State::None || state == State::Rewarded) {
        DataManager::Local().CompetitionModel().StartNewWinStreakRace();
        abPopupWinStreakRaceReady.Instantiate(false);
        Engine::Ref<PopupWinStreakRaceReady> ready = abPopupWinStreakRaceReady.instance;
        if (!ready) co_return nullptr;
        auto listener = std::make_shared<Engine::ListenerId>();
        *listener = ready->onDidHide.Add(this, [this, ready, listener] {
            if (ready) ready->onDidHide.Remove(*listener);
            Engine::Ref<PanelWinStreakRace> panel = abPanelWinStreakRace.instance;
            if (panel) PushPanelToTop(panel, false);
        });
        show(ready);
        co_return ready;
    }
    show(board);
    co_return board;
}

Engine::Task<bool> PanelHome::PreloadWinStreakRace() {
    if (!Quendel::WebRequestHelper::IsOnline() || !DataManager::Local().IsWinStreakRaceActive()) co_return false;
    co_await Ready(abPanelWinStreakRace, GetNode());
    co_await Ready(abPopupWinStreakRaceReady, GetNode());
    co_return true;
}

}  // namespace Game
