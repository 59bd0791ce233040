// Stars towards the next star chest.
#pragma once

#include "game/home/main/chest_button.h"

namespace Game {

class StarChestButton final : public ChestButton {
public:
    int UnlockLevel() const override;
    void Refresh(bool isBeforeFXTween) override;
    void AddValue(int pValue) override;

protected:
    void BtnShowPopup_Pressed() override;
};

}  // namespace Game
