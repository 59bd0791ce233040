/*
 * Edits the player's picture and frame as a pending pair of ids, and the name directly in the
 * record. Opening the panel resets the pair from the record and fills the open tab's grid from a
 * pool of choices. A choice that turns on updates the pair, the preview and the Save button.
 * Saving hands the changed ids to the player model and then redraws the tab, so that its marks
 * follow the record.
 */
#include "game/home/profile/panel_edit_profile.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/helpers/list_pool.h"
#include "framework/ui/buttons/just_button.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/config/assets_collection.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/data/player/player_model.h"
#include "game/home/profile/avatar_selection.h"
#include "game/home/top/avatar_view.h"

namespace Game {
namespace {

namespace Pool = Quendel::ComponentExtension;

PlayerData& Player() {
    return DataManager::Local().PlayerData();
}

}  // namespace

void PanelEditProfile::Init() {
    // A tab does work only when it turns on. The one turning off needs no cleanup of its own, as
    // either refresh frees both pools.
    m_tabAvatar->onValueChanged.Add(this, [this](bool on) {
        if (on) RefreshAvatars();
    });
    m_tabFrame->onValueChanged.Add(this, [this](bool on) {
        if (on) RefreshFrames();
    });
    m_tabAvatar->SetIsOn(true);
    m_tabFrame->SetIsOn(false);
    m_inputUserName->onValueChanged.Add(this, &PanelEditProfile::OnUserNameChanged);
    m_txtUserNameError->SetText(Engine::Format("UserName must be {0}+ characters", MIN_LENGTH));
    m_btnSave->onClick.Add(this, &PanelEditProfile::BtnSave_Pressed);
}

void PanelEditProfile::OnEnable() {
    AnimatedPanelController::OnEnable();
    // Taking the pair from the record at each opening drops a choice that was left unsaved the
    // time before.
    m_selectedAvatarFrame = Player().avatarFrame;
    m_selectedAvatar = Player().avatar;
    SetAvatar(m_selectedAvatarFrame, m_selectedAvatar);
    RefreshOpenTab();
    ValidateBtnSave();
    // The name field is left as it is: it only writes to the record, it is never filled from it.
}

void PanelEditProfile::RefreshOpenTab() {
    if (m_tabAvatar->IsOn()) {
        RefreshAvatars();
    } else if (m_tabFrame->IsOn()) {
        RefreshFrames();
    }
}

void PanelEditProfile::SetAvatar(int frameId, int avatarId) {
    m_avatarView->Init(frameId, avatarId, 0);
}

void PanelEditProfile::RefreshAvatars() {
    // Both pools are freed, not just this one, because the two grids stand in the same space and
    // the other tab's choices have to leave it.
    Pool::Free(m_avatarSelections);
    Pool::Free(m_frameSelections);
    const int saved = Player().avatar;
    const int count = int(AssetsCollection::Instance().avatars.size());
    // The entry put in by the layout tells which grid the copies go into. The list must therefore
    // never be empty: `at(0)` would throw.
    Engine::Node* parent = m_avatarSelections.at(0)->GetNode().Parent();
    for (int id = 0; id < count; ++id) {
        AvatarSelection& choice = Pool::Obtain(m_avatarSelections, parent);
        choice.Init(id, id == saved, [this, id] {
            // Turning on the id that is already pending leaves the preview and the Save button as
            // they are.
            if (id == m_selectedAvatar) return;
            m_selectedAvatar = id;
            SetAvatar(m_selectedAvatarFrame, id);
            ValidateBtnSave();
        });
        choice.GetNode().SetActive(true);
    }
    // A second pass, made once all the choices are active. It reads the list position as the id,
    // so it counts on the pool handing out its entries in list order.
    for (size_t i = 0; i < m_avatarSelections.size(); ++i)
        m_avatarSelections[i]->SetIsSelected(int(i) == saved);
}

// Works as RefreshAvatars does, but counts the frame templates and changes the pending frame,
// keeping the pending avatar in the preview.
void PanelEditProfile::RefreshFrames() {
    Pool::Free(m_avatarSelections);
    Pool::Free(m_frameSelections);
    const int saved = Player().avatarFrame;
    const int count = int(AssetsCollection::Instance().frameTemplates.size());
    Engine::Node* parent = m_frameSelections.at(0)->GetNode().Parent();
    for (int id = 0; id < count; ++id) {
        FrameSelection& choice = Pool::Obtain(m_frameSelections, parent);
        choice.Init(id, id == saved, [this, id] {
            if (id == m_selectedAvatarFrame) return;
            m_selectedAvatarFrame = id;
            SetAvatar(id, m_selectedAvatar);
            ValidateBtnSave();
        });
        choice.GetNode().SetActive(true);
    }
    for (size_t i = 0; i < m_frameSelections.size(); ++i)
        m_frameSelections[i]->SetIsSelected(int(i) == saved);
}

void PanelEditProfile::ValidateBtnSave() {
    // Compared with the record, not with the last pick: with avatar 2 saved, picking 5 enables
    // Save, and going back to 2 disables it again if the frame is unchanged too.
    m_btnSave->SetEnable(m_selectedAvatar != Player().avatar || m_selectedAvatarFrame != Player().avatarFrame);
}

void PanelEditProfile::BtnSave_Pressed() {
    PlayerModel& model = DataManager::Local().PlayerModel();
    // Each id is sent only if it differs, so saving a new frame does not set the avatar again.
    if (m_selectedAvatar != Player().avatar) model.SetAvatar(m_selectedAvatar);
    if (m_selectedAvatarFrame != Player().avatarFrame) model.SetAvatarFrame(m_selectedAvatarFrame);
    // The mark moves to the choice just saved: left alone, it would go on naming the one saved before until the editor
    // opened again.
    RefreshOpenTab();
    ValidateBtnSave();
}

// Counted in UTF-16 units, blanks included, as typed.
void PanelEditProfile::OnUserNameChanged(const std::string& text) {
    // "ab" is too short and "a b" passes. A character outside the basic plane, such as most emoji,
    // counts as two, so one of them and a letter make three.
    const bool valid = !text.empty() && Engine::Strings::Utf16Length(text) >= size_t(MIN_LENGTH);
    // The exchange stores the new text and returns the old, so a change is noted only when the
    // name differs. Invalid text is not stored: deleting from "Anna" to "An" leaves "Ann" in the
    // record.
    if (valid && std::exchange(Player().userName, text) != text) DataManager::Local().NoteChange();
    m_txtUserNameError->GetNode().SetActive(!valid);
}

}  // namespace Game
