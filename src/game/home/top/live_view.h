// The lives counter: the number with the time to the next life or "Full", or an infinity sign with the time left of
// unlimited lives.
#pragma once

#include "engine/render/sprite.h"
#include "game/home/top/currency_view.h"

namespace Game {

class TimeRemainElement;

class LiveView final : public CurrencyView {
public:
    Engine::Sprite m_icon;
    Engine::Sprite m_iconInfinity;
    Engine::Ref<Engine::Label> m_txtTime;
    Engine::Ref<TimeRemainElement> _timeRemainElement;

    void SetValue(int pValue) override;
    void SetInfDuration(int seconds) override;
    // Whether unlimited lives run; sets the icon to match.
    bool CheckInfinityLive();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Game
