// A feature button that shows itself greyed out, with a lock, from its tease level until it unlocks; a tap then says
// when it will.
#pragma once

#include "game/home/main/unlockable_feature_button.h"

namespace Engine {
class GreyEffect;
}

namespace Game {

class TeaseableFeatureButton : public UnlockableFeatureButton {
public:
    Engine::Ref<Engine::Node> m_lockedGroup;
    Engine::Ref<Engine::GreyEffect> m_effect;

    bool CheckUnlockStatus() override;
    virtual int TeaseLevel() const { return 0; }
    // "Unlock after clearing Lv.{0}".
    void ShowTeaseToast();

protected:
    void OnDestroy() override;

private:
    bool _teasing = false;
};

}  // namespace Game
