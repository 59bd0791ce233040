// A popup, page or overlay: hidden, showing, shown or hiding. A subclass wires its controls in Init and fills them in
// BeforeShowing. One that overrides OnCreate or OnDisable calls the base's.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/task/task.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "framework/ui/panel_stack.h"

namespace Quendel {

class PanelController : public PanelStack {
public:
    using Callback = std::function<void()>;

    // A template that is copied for every use; the copy destroys itself once it has hidden.
    bool useOnce = false;
    // Transitions play the effects, and the panel's controls are locked meanwhile.
    bool enableFXTransition = false;
    // Validate gives the panel a canvas of its own.
    bool nested = true;
    Engine::Ref<Engine::Button> btnBack;
    Engine::Event<> onWillShow;
    Engine::Event<> onWillHide;
    Engine::Event<> onDidShow;
    Engine::Event<> onDidHide;

    bool Displayed() const { return m_showed || m_isShowing; }
    bool Transiting() const { return m_isShowing || m_isHiding; }
    // Added on first use.
    Engine::CanvasGroup& CanvasGroup();
    // Inside another panel, not directly in a root.
    bool IsChildPanel() const;

    // Show acts only on a hidden panel and Hide only on a shown one. Neither changes any stack.
    void Show(Callback pOnDidShow = {});
    void Hide(Callback pOnDidHide = {});
    Engine::Task<> IE_Show(Callback pOnDidShow = {});
    Engine::Task<> IE_Hide(Callback pOnDidHide = {});

    // Closes the deepest top panel under the parent, which need not be this one.
    virtual void Back();

    // A locked panel cannot be popped. While a panel has children, IsLocked looks at them only.
    void Lock(bool pLock) { m_locked = pLock; }
    bool IsLocked() const;
    // False when this panel or a direct child is locked or in transition; `blockingPanel` then says which.
    bool CanPop(Engine::Ref<PanelController>* blockingPanel = nullptr);
    void LockWhileTransiting();

    // For builders: adds the canvas of a nested panel, and makes the panel's animator ignore the time scale.
    virtual void Validate();

protected:
    void OnCreate() override;
    void OnDisable() override;

    // Once on each instance made from a template, before its first show.
    virtual void Init() {}
    // Runs inside the push, while the panel's node is still inactive.
    virtual void BeforeShowing() {}
    virtual void AfterShowing() {}
    virtual void BeforeHiding() {}
    virtual void AfterHiding() {}
    // The panel above this one was popped.
    virtual void OnReshow() {}
    virtual void SetActivePanel(bool pValue);
    virtual void BtnBack_Pressed() { Back(); }
    // By default, the clips "open" and "close" of the panel's animator.
    virtual Engine::Task<> IE_ShowFX();
    virtual Engine::Task<> IE_HideFX();

    bool m_showed = false;
    bool m_isShowing = false;
    bool m_isHiding = false;
    bool m_locked = false;

private:
    friend class PanelStack;

    // For the stack: like Show and Hide, but a panel that is on its way in the other direction turns round at its end.
    // A panel popped while it still shows would otherwise stay on screen with no stack to close it, and one pushed or
    // uncovered while it still hides would end hidden at the top, under a dimmer that covers nothing and takes taps.
    void ShowWhenFree();
    void HideWhenFree();
    bool IsOrWillBeShown() const { return m_isHiding ? _turnsRound : Displayed() && !_turnsRound; }

    Engine::Task<> PlayEffect(bool showing);
    Engine::Task<> PlayClip(const char* name);

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    bool _turnsRound = false;
};

}  // namespace Quendel
