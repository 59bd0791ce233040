/*
 * Builds the tappable avatar of the top bar and keeps it in step with the player's saved look.
 * OnStart paints it from the player data; after that an event for a new picture or a new frame
 * repaints it, and both ways run through SetAvatar.
 */
#include "game/home/top/player_avatar.h"

#include "framework/common/events/event_dispatcher.h"
#include "framework/ui/buttons/just_button.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/home/top/avatar_view.h"
#include "game/kit/kit.h"

namespace Game {

PlayerAvatar& PlayerAvatar::Build(Engine::Node& parent) {
    const auto button = Kit::PictureButton<Quendel::JustButton>(parent, "PlayerAvatar", "ui/cell_gold", {120, 120});
    auto& avatar = button.node.Add<PlayerAvatar>();
    avatar.m_btnOpen = button.button;
    Engine::Node& holder = Kit::Pin(Kit::Box(button.face.GetNode(), "Avatar", {108, 108}), Kit::At::kCenter);
    avatar.m_avatarView = AvatarView::Make(holder, true);
    return avatar;
}

// The third argument is the score, which the race board sets for its avatars; the top bar has none
// to give, so it is 0.
void PlayerAvatar::SetAvatar(int frameId, int avatarId) {
    m_avatarView->Init(frameId, avatarId, 0);
}

void PlayerAvatar::OnStart() {
    Quendel::EventDispatcher::AddListener(this, &PlayerAvatar::OnAvatarChanged);
    Quendel::EventDispatcher::AddListener(this, &PlayerAvatar::OnAvatarFrameChanged);
    m_btnOpen->onClick.Add(this, &PlayerAvatar::Open);
    const PlayerData& player = DataManager::Local().PlayerData();
    SetAvatar(player.avatarFrame, player.avatar);
}

void PlayerAvatar::Open() {
    if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPanelEditProfile([] {});
}

// The event's id is only half of the look, so the frame is read from the player data.
void PlayerAvatar::OnAvatarChanged(const AvatarChangedEvent& event) {
    SetAvatar(DataManager::Local().PlayerData().avatarFrame, event.id);
}

void PlayerAvatar::OnAvatarFrameChanged(const AvatarFrameChangedEvent& event) {
    SetAvatar(event.id, DataManager::Local().PlayerData().avatar);
}

}  // namespace Game
