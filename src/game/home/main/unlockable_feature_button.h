// The base of the main page's feature buttons: each decides by itself whether it is shown, from whether its feature is
// switched on and whether the player's level has reached its unlock level.
#pragma once

#include "engine/scene/node.h"

namespace Engine {
class Button;
}

namespace Game {

class UnlockableFeatureButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> m_btnShowPopup;

    virtual bool IsEnabled() const { return true; }
    virtual int UnlockLevel() const { return 0; }
    // Shows the button exactly when it is unlocked, and says whether it is.
    virtual bool CheckUnlockStatus();
};

}  // namespace Game
