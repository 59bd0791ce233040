// Opens the weekly race; shows its unlock level, the round's time left, "Finished" or a start badge.
#pragma once

#include "engine/task/task.h"
#include "game/home/main/teaseable_feature_button.h"

namespace Engine {
class Label;
}

namespace Game {

class RaceButton final : public TeaseableFeatureButton {
public:
    Engine::Ref<Engine::Label> m_txtDuration;
    Engine::Ref<Engine::Node> m_start;

    bool IsEnabled() const override;
    int UnlockLevel() const override;
    int TeaseLevel() const override;
    void Refresh();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> CountDown();
    void OnTap();

    Engine::Flow _countdown;
};

}  // namespace Game
