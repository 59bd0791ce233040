// The counter of one currency in the home screen's top bar. It punches when the number grows, drops at once when the
// currency is spent, and when tapped leads to where more of it can be had.
#pragma once

#include "engine/scene/node.h"
#include "game/config/ids.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Game {

struct CurrencyChangedEvent;

class CurrencyView : public Engine::Component {
public:
    IDs::Currency m_currency = IDs::Currency::c_Coin;
    Engine::Ref<Engine::Button> m_btnSelect;
    Engine::Ref<Engine::Label> m_txtValue;
    Engine::Ref<Engine::Image> m_imgIcon;
    // The "+", hidden on the shop page.
    Engine::Ref<Engine::Node> iconAdd;

    int CurrentValue() const { return m_curValue; }
    Engine::Image& ImgIcon() const { return *m_imgIcon; }

    virtual void SetValue(int pValue);
    virtual void AddValue(int pValue);
    // Unlimited time; only the lives counter shows it.
    virtual void SetInfDuration(int /*seconds*/) {}
    // The saved value, at once.
    void RefreshNow();

protected:
    void OnStart() override;
    void OnDestroy() override;

    void Punch();

    int m_curValue = 0;

private:
    void OnCurrencyChanged(const CurrencyChangedEvent& event);
    void OnButtonSelectClick();
};

}  // namespace Game
