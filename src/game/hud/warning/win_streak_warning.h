// Warns that leaving ends the win streak: the streak's bar drains to nothing once the warning is in.
#pragma once

#include "game/hud/warning/warning_element.h"

namespace Engine {
class Label;
}

namespace Quendel {
class SectionedProgressBar;
}

namespace Game {

class WinStreakWarning final : public WarningElement {
public:
    // The bar has one section for each win that counts.
    static constexpr int kSections = 3;

    static WinStreakWarning& Build(Engine::Node& parent);

    bool CanShow() const override;

private:
    void Refresh() override;
    Engine::Task<> AfterShowingAsync() override;

    Engine::Ref<Engine::Label> _winStreakText;
    Engine::Ref<Quendel::SectionedProgressBar> _winStreakProgressBar;
};

}  // namespace Game
