// The profile editor: two tabs of choices, avatars and frames, a live preview, Save for the picture and frame, and a
// name field. The unsaved choice lives only in the preview until Save.
#pragma once

#include <vector>

#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
class TextField;
}  // namespace Engine

namespace Quendel {
class JustButton;
class JustToggle;
}  // namespace Quendel

namespace Game {

class AvatarSelection;
class AvatarView;
class FrameSelection;

class PanelEditProfile final : public AnimatedPanelController {
public:
    static PanelEditProfile& Build(Engine::Node& root);

    static constexpr int MIN_LENGTH = 3;

    void SetAvatar(int frameId, int avatarId);
    void RefreshAvatars();
    void RefreshFrames();
    void ValidateBtnSave();
    void BtnSave_Pressed();

    int SelectedAvatar() const { return m_selectedAvatar; }
    int SelectedAvatarFrame() const { return m_selectedAvatarFrame; }

protected:
    void Init() override;
    void OnEnable() override;

private:
    void OnUserNameChanged(const std::string& text);
    void RefreshOpenTab();

    Engine::Ref<Quendel::JustToggle> m_tabAvatar;
    Engine::Ref<Quendel::JustToggle> m_tabFrame;
    std::vector<Engine::Ref<AvatarSelection>> m_avatarSelections;
    std::vector<Engine::Ref<FrameSelection>> m_frameSelections;
    Engine::Ref<Quendel::JustButton> m_btnSave;
    Engine::Ref<Engine::TextField> m_inputUserName;
    Engine::Ref<Engine::Label> m_txtUserNameError;
    Engine::Ref<AvatarView> m_avatarView;

    int m_selectedAvatar = 0;
    int m_selectedAvatarFrame = 0;
};

}  // namespace Game
