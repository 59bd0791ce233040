// One choice of the profile editor: an avatar picture with a toggle, marked when it is the player's saved choice.
// FrameSelection shows a frame instead, around the placeholder picture.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Quendel {
class JustToggle;
}

namespace Game {

class AvatarFrame;

class AvatarSelection : public Engine::Component {
public:
    static void Build(Engine::Node& root);

    Engine::Ref<Engine::Image> m_img;
    Engine::Ref<Engine::Image> m_imgActivated;
    Engine::Ref<Quendel::JustToggle> m_togSelect;
    int Id = 0;

    Engine::Image& Img() const { return *m_img; }
    bool IsSelected() const;
    void SetIsSelected(bool selected);

    // `pOnSelected` runs whenever the toggle turns on.
    virtual void Init(int pId, bool isActivated, std::function<void()> pOnSelected);

protected:
    static void Dress(Engine::Node& root, AvatarSelection& selection);
    void OnStart() override;

    std::function<void()> m_onSelect;

private:
    void OnToggle(bool isOn);
};

class FrameSelection final : public AvatarSelection {
public:
    static void Build(Engine::Node& root);

    void Init(int frameId, bool isActivated, std::function<void()> pOnSelected) override;
    AvatarFrame* Frame() const { return m_avatarFrame.Get(); }

private:
    Engine::Ref<AvatarFrame> m_avatarFrame;
};

}  // namespace Game
