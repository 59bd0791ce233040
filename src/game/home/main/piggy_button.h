// The coins in the piggy bank, "FULL!" when it is full; a tap opens it.
#pragma once

#include "engine/ui/image.h"
#include "game/home/main/unlockable_feature_button.h"

namespace Engine {
class Label;
}

namespace Game {

class PiggyButton final : public UnlockableFeatureButton {
public:
    Engine::Ref<Engine::Node> m_fxPosition;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Label> m_txtValue;

    int UnlockLevel() const override;
    virtual void SetValue(int pValue);
    void Refresh();
    int CurrentValue() const { return m_curValue; }

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void ShowValue();

    int m_curValue = 0;
    bool _started = false;
};

}  // namespace Game
