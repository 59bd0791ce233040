// An avatar picture inside an avatar frame, optionally with the score of the record it shows. A poolable view takes
// its frames from the home root's pool instead of making and destroying them.
#pragma once

#include "engine/scene/node.h"

namespace Engine {
class Image;
}

namespace Game {

// The root of a frame made for a view: the avatar picture under the frame picture.
class AvatarFrame final : public Engine::Component {
public:
    // The frame list's entry `index`, as a reusable template.
    static AvatarFrame& Template(int index);

    Engine::Ref<Engine::Image> imgAvatar;
    Engine::Ref<Engine::Image> imgAvatarFrame;
    // Drawn over the avatar where the frame is offered for choice.
    Engine::Ref<Engine::Node> avatarUnknown;
};

class AvatarView final : public Engine::Component {
public:
    // Makes `node` the holder of the frame.
    static AvatarView& Make(Engine::Node& node, bool poolable);

    bool m_poolable = false;
    Engine::Ref<Engine::Node> m_avatarParent;

    void Init(int frame, int avatar, int score);
    void SetAvatar(int frameId, int avatarId);
    // A frame and an avatar, each uniform over its list.
    void RandomAvatar();
    int Score() const { return m_score; }
    AvatarFrame* Frame() const { return m_avatarFrame.Get(); }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<AvatarFrame> m_avatarFrame;
    // The template that the frame instance was made from.
    int m_frameIndex = -1;
    int m_score = 0;
};

}  // namespace Game
