// The player's avatar in the top bar; a tap opens the profile editor.
#pragma once

#include "engine/scene/node.h"

namespace Quendel {
class JustButton;
}

namespace Game {

class AvatarView;
struct AvatarChangedEvent;
struct AvatarFrameChangedEvent;

class PlayerAvatar final : public Engine::Component {
public:
    static PlayerAvatar& Build(Engine::Node& parent);

    Engine::Ref<Quendel::JustButton> m_btnOpen;
    Engine::Ref<AvatarView> m_avatarView;

    void SetAvatar(int frameId, int avatarId);

protected:
    void OnStart() override;

private:
    void OnAvatarChanged(const AvatarChangedEvent& event);
    void OnAvatarFrameChanged(const AvatarFrameChangedEvent& event);
    void Open();
};

}  // namespace Game
