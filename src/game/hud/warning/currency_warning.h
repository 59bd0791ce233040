// Warns that leaving costs a life, and the stars and golden items that the level has brought so far: each is struck
// through once the warning is in. While lives are unlimited leaving costs none, and the life is left out; the warning
// still asks for its press of quit, and with nothing at all to lose its caption says that leaving costs no life.
#pragma once

#include <vector>

#include "game/hud/warning/warning_element.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game {

class CurrencyWarning final : public WarningElement {
public:
    static CurrencyWarning& Build(Engine::Node& parent);

private:
    static bool CanShowLife();
    static bool CanShowStars();
    static bool CanShowGoldenItem();

    void Refresh() override;
    Engine::Task<> AfterShowingAsync() override;

    Engine::Ref<Engine::Label> _caption;
    Engine::Ref<Engine::Label> _txtStarAmount;
    Engine::Ref<Engine::Label> _goldenItemAmount;
    Engine::Ref<Engine::Image> _liveSprite;
    Engine::Ref<Engine::Image> _starSprite;
    Engine::Ref<Engine::Image> _goldenItemSprite;
    std::vector<Engine::Ref<Engine::Image>> _slashes;
};

}  // namespace Game
