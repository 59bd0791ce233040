/*
 * Takes a panel through hidden, showing, shown and hiding. Show and Hide check the state flags and
 * start IE_Show or IE_Hide on the node, which run the hooks, play the effect and then settle the
 * flags. A request from the stack that comes during the opposite transition is kept in _turnsRound
 * and carried out when that transition ends. The rest answers whether the panel may be popped and
 * passes Back on to the right stack.
 */
#include "framework/ui/panel_controller.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/ui/canvas.h"

namespace Quendel {

using namespace Engine;

namespace {

constexpr float kDestroyDelay = 0.1f;

// A hook that fails must not leave the panel in its transition for ever.
template <class... Steps>
void RunEach(Steps... steps) {
    (Log::Guarded(steps), ...);
}

}  // namespace

void PanelController::OnCreate() {
    if (btnBack) btnBack->onClick.Add(this, &PanelController::BtnBack_Pressed);
}

void PanelController::OnDisable() {
    LockWhileTransiting();
}

Engine::CanvasGroup& PanelController::CanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = GetNode().GetOrAdd<Engine::CanvasGroup>();
    return *m_canvasGroup;
}

bool PanelController::IsChildPanel() const {
    return ParentPanel() != nullptr && ParentPanel()->ParentPanel() != nullptr;
}

// Transitions belong to the node: they go on while it is inactive, and a panel that survives a scene finishes them.
void PanelController::Show(Callback pOnDidShow) {
    // m_showed stays true until a hide has ended, so this also turns away a call made while the
    // panel is hiding. The callback is then dropped.
    if (Displayed()) return;
    if (PanelStack* parent = ParentPanel(); parent != nullptr && GetNode().Parent() != &parent->GetNode()) {
        GetNode().SetParent(&parent->GetNode(), Keep::Local);
    }
    GetNode().StartFlow(IE_Show(std::move(pOnDidShow)));
}

void PanelController::Hide(Callback pOnDidHide) {
    if (m_showed && !m_isHiding) GetNode().StartFlow(IE_Hide(std::move(pOnDidHide)));
}

void PanelController::ShowWhenFree() {
    // While the panel hides, Show below does nothing and the flag makes IE_Hide show it again at
    // its end. Otherwise the flag is cleared, which also cancels a hide that was waiting for the
    // end of a show.
    _turnsRound = m_isHiding;
    Show();
}

void PanelController::HideWhenFree() {
    _turnsRound = m_isShowing;
    Hide();
}

Task<> PanelController::IE_Show(Callback pOnDidShow) {
    m_isShowing = true;
    // BeforeShowing fills the panel before SetActivePanel makes it visible.
    RunEach([this] { onWillShow.Raise(); }, [this] { BeforeShowing(); });
    LockWhileTransiting();
    GetNode().SetAsLastSibling();
    SetActivePanel(true);

    co_await PlayEffect(true);

    m_showed = true;
    m_isShowing = false;
    LockWhileTransiting();
    RunEach([this] { AfterShowing(); }, [&] { pOnDidShow ? pOnDidShow() : void(); }, [this] { onDidShow.Raise(); });
    // A hook above may already have started a hide; the flag is then left to that transition. The
    // exchange clears it, so one request acts once.
    if (!Transiting() && std::exchange(_turnsRound, false)) Hide();
}

Task<> PanelController::IE_Hide(Callback pOnDidHide) {
    m_isHiding = true;
    RunEach([this] { onWillHide.Raise(); }, [this] { BeforeHiding(); });
    LockWhileTransiting();
    // Children close one at a time from the top, before the panel's own effect plays.
    while (const Ref<PanelController> child = TakeTop()) {
        // Two transitions at once would leave the child marked as shown, though it is not.
        child->_turnsRound = false;
        co_await When([child] { return !child || !child->Transiting(); });
        // The child may have been destroyed during the wait. IE_Hide is called directly because
        // Hide gives nothing to wait for.
        if (child) co_await child->GetNode().StartFlow(child->IE_Hide());
    }
    PopAllPanels();

    co_await PlayEffect(false);

    m_showed = false;
    m_isHiding = false;
    SetActivePanel(false);
    LockWhileTransiting();
    RunEach([this] { AfterHiding(); });
    if (useOnce) {
        // A copy that its stack shows again meanwhile stays: destroying it would pull it from under the player.
        CallLater(kDestroyDelay, [this] {
            if (!Displayed()) GetNode().Destroy();
        });
    }
    RunEach([&] { pOnDidHide ? pOnDidHide() : void(); }, [this] { onDidHide.Raise(); });

    // Shows the panel again only if its stack still holds it; one that was taken out meanwhile
    // stays hidden.
    if (Transiting() || !std::exchange(_turnsRound, false)) co_return;
    if (PanelStack* parent = ParentPanel(); parent != nullptr && parent->Contains(this)) {
        Show();
        parent->OnAnyChildShow(*this);
    }
}

// Takes at least a frame, so that no callback runs inside the push or the pop that caused it.
Task<> PanelController::PlayEffect(bool showing) {
    const int64_t firstFrame = Time::FrameCount();
    if (enableFXTransition) co_await GetNode().StartFlow(showing ? IE_ShowFX() : IE_HideFX());
    // Without an effect, or with one that ended within the same frame, the transition would
    // otherwise finish inside the caller.
    if (Time::FrameCount() == firstFrame) co_await NextFrame();
}

Task<> PanelController::IE_ShowFX() {
    return PlayClip("open");
}

Task<> PanelController::IE_HideFX() {
    return PlayClip("close");
}

Task<> PanelController::PlayClip(const char* name) {
    Animator* animator = GetNode().Get<Animator>();
    const AnimationClip* clip = animator != nullptr ? animator->FindClip(name) : nullptr;
    if (clip == nullptr) co_return;
    const float length = clip->Length();
    animator->Play(name);
    co_await NextFrame();
    // Takes off the frame already waited: a clip of 0.5 seconds after a frame of 0.02 leaves 0.48.
    co_await DelayUnscaled(length - Time::Delta());
}

void PanelController::SetActivePanel(bool pValue) {
    GetNode().SetActive(pValue);
}

void PanelController::LockWhileTransiting() {
    // Reads the state flags, so it has to be called after they change, at both ends of a
    // transition.
    if (enableFXTransition) CanvasGroup().SetInteractable(!Transiting());
}

// A panel without a parent hands the call down to its top panel; with neither, nothing happens.
void PanelController::Back() {
    if (ParentPanel() != nullptr) {
        ParentPanel()->PopChildrenThenParent();
    } else if (TopPanel() != nullptr) {
        TopPanel()->Back();
    }
}

bool PanelController::IsLocked() const {
    const auto children = Entries();
    if (children.empty()) return m_locked;
    return std::ranges::any_of(children, [](const auto& child) { return child->IsLocked(); });
}

bool PanelController::CanPop(Ref<PanelController>* blockingPanel) {
    auto candidates = Entries();
    candidates.emplace(candidates.begin(), this);
    // Searches from the back, with this panel placed at the front, so a blocking child is reported
    // before the panel itself. It reads a child's own lock, not IsLocked, and so does not look at
    // grandchildren.
    const auto blocker = std::find_if(candidates.rbegin(), candidates.rend(),
                                      [](const auto& panel) { return panel->m_locked || panel->Transiting(); });
    const bool free = blocker == candidates.rend();
    if (blockingPanel != nullptr) *blockingPanel = free ? nullptr : *blocker;
    return free;
}

void PanelController::Validate() {
    if (nested) GetNode().GetOrAdd<Canvas>();
    // PlayClip waits in unscaled time, so the animator has to run on it too, or a paused game
    // would end the wait before the clip.
    if (auto* animator = GetNode().Get<Animator>()) animator->unscaledTime = true;
}

}  // namespace Quendel
