// The toggle with which the player picks a power-up for the next level. It shows whether the power-up is unlocked, how
// many the player owns, whether it is picked, and the countdown of unlimited use, during which it is always picked.
// With none owned, a tap asks the home screen for the power-up's purchase panel.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/task/cancellation.h"
#include "engine/task/task.h"
#include "game/config/ids.h"

namespace Engine {
class Button;
class GreyEffect;
class Image;
class Label;
}  // namespace Engine

namespace Game {

class PowerUpPanel;

class PowerUpButton final : public Engine::Component {
public:
    // Makes a button for `powerUp` under `parent`.
    static PowerUpButton& Create(Engine::Node& parent, IDs::PowerUp powerUp);

    IDs::PowerUp m_powerUp = IDs::PowerUp::p_Hammer;
    Engine::Ref<Engine::Button> m_btnSelect;
    Engine::Ref<Engine::Node> m_addTick;
    Engine::Ref<Engine::Node> m_lockGroup;
    Engine::Ref<Engine::Label> m_lockTxt;
    Engine::Ref<Engine::Node> m_selectedTick;
    Engine::Ref<Engine::Label> m_txtQuantity;
    Engine::Ref<Engine::Image> m_imgButton;
    Engine::Sprite m_sptSelected;
    Engine::Sprite m_sptUnselected;
    Engine::Ref<Engine::GreyEffect> m_effect;
    Engine::Ref<Engine::Node> m_infinityGroup;
    Engine::Ref<Engine::Label> m_txtInfinityDuration;

    IDs::PowerUp Type() const { return m_powerUp; }
    bool IsSelected() const;
    void SetIsSelected(bool selected);
    int64_t InfiniteDuration() const;

    // Called by the owning panel before it shows: picks the power-up exactly while unlimited use runs.
    void BeforeShowing();
    void Refresh();
    void BtnSelect_Pressed();

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> CountDown();

    int64_t _infDurationCountdown = 0;
    Engine::CancelSource _tokenSource;
};

}  // namespace Game
