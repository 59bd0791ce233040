/*
 * Carries out the pushes and pops of one stack and tells its ancestors about them. A push turns a
 * template into an instance, then Enter appends and shows it; a pop takes the entry out first,
 * hides it and reveals the one below. A hide may end later, so its follow-up runs in a callback
 * tied to the life of the stack. Show and hide reports climb through _parentPanel to the root.
 * Entries of destroyed panels can linger in panelStack, so reads filter them with Exists.
 */
#include "framework/ui/panel_stack.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/scene/prefab.h"
#include "framework/common/debug.h"
#include "framework/ui/panel_controller.h"

namespace Quendel {

using namespace Engine;

namespace {

#ifdef NDEBUG
constexpr bool kLogs = false;
#else
constexpr bool kLogs = true;
#endif

bool Exists(const Ref<PanelController>& panel) {
    return bool(panel);
}

std::string Labelled(std::string_view color, const Node& node, std::string_view message) {
    return fmt::format("<color={}><b>[{}]:</b></color>{}", color, node.Name(), message);
}

}  // namespace

PanelController* PanelStack::TopPanel() const {
    const auto top = std::find_if(panelStack.rbegin(), panelStack.rend(), Exists);
    return top != panelStack.rend() ? top->Get() : nullptr;
}

int PanelStack::StackCount() const {
    return int(std::ranges::count_if(panelStack, Exists));
}

// A copy without the destroyed entries, so a caller can loop over it while the stack itself
// changes.
std::vector<Ref<PanelController>> PanelStack::Entries() const {
    std::vector<Ref<PanelController>> entries;
    std::ranges::copy_if(panelStack, std::back_inserter(entries), Exists);
    return entries;
}

bool PanelStack::Contains(Ref<PanelController> panel) const {
    return panel && std::ranges::find(panelStack, panel) != panelStack.end();
}

// For entries [A, B, C], C gives 0 and A gives 2. A panel listed twice counts from its upper
// place, and one no longer in the parent's stack gives the number of entries, here 3.
int PanelStack::Index() const {
    if (!_parentPanel) return 0;
    const auto siblings = _parentPanel->Entries();
    const auto self =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& each) { return each.Get() == this; });
    return int(self - siblings.rbegin());
}

int PanelStack::DisplayOrder() const {
    // In [A, B, C], C gives 3 - 0 = 3 and A gives 3 - 2 = 1. A panel already popped from the stack
    // gives 0.
    return _parentPanel ? _parentPanel->StackCount() - Index() : 1;
}

PanelStack& PanelStack::GetRootPanel() {
    return _parentPanel ? _parentPanel->GetRootPanel() : *this;
}

PanelStack& PanelStack::GetHighestPanel() {
    PanelController* top = TopPanel();
    return top != nullptr ? top->GetHighestPanel() : *this;
}

Ref<PanelController> PanelStack::CreateInstance(Ref<PanelController>& panel) {
    if (!panel) return nullptr;
    const bool isTemplate = panel->GetNode().IsPrototype();
    if (panel->useOnce) {
        if (!isTemplate) Debug::LogWarning("Once used panel must be prefab!");
        // Filed under the id of the panel itself, which CachedCopyOf must look up in the same way;
        // the other cache uses the id of the node. A new copy takes the place of the last one in
        // the cache but does not destroy it.
        return m_cachedOnceUsePanels[panel->InstanceId()] = MakeCopy(*panel);
    }
    if (isTemplate) {
        // A destroyed instance gives way to its successor in the cache: otherwise every later use would make another
        // instance, and two pushes would open two copies of one panel.
        Ref<PanelController>& instance = m_createdPanels[panel->GetNode().InstanceId()];
        if (!instance) instance = MakeCopy(*panel);
        // The caller's reference now names the instance, so its next push skips the cache. Another
        // reference to the same template still finds this instance there.
        panel = instance;
    }
    return panel;
}

Ref<PanelController> PanelStack::CachedCopyOf(Ref<PanelController> original) const {
    if (!original || !original->useOnce) return original;
    const auto copy = m_cachedOnceUsePanels.find(original->InstanceId());
    // Null when this stack has not yet copied the template.
    return copy != m_cachedOnceUsePanels.end() ? copy->second : nullptr;
}

void PanelStack::InitInstance(PanelController& panel) {
    panel.Init();
}

PanelController& PanelStack::MakeCopy(const PanelController& original) {
    // Created inactive, so that Init has run before the copy is shown.
    PanelController& copy = Instantiate(original, &GetNode(), Activation::Inactive);
    copy.useOnce = original.useOnce;
    copy.Init();
    copy.GetNode().SetName(original.GetNode().Name());
    return copy;
}

void PanelStack::PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel,
                           bool instantPopAndPush) {
    const Ref<PanelController> current = TopPanel();
    if (panel == nullptr || panel->Transiting() || panel == current.Get()) return;
    if (onlyInactivePanel && panel->Displayed() && Contains(panel)) return;
    if (!current) return Enter(*panel);
    // A top panel that refuses to be popped is covered instead of replaced.
    if (!current->CanPop()) return PushPanelToTop(panel);

    panel->_parentPanel = this;
    // There is nothing to wait for when the current panel is not on screen, whatever the caller
    // asked.
    const bool waits = current->Displayed() && !instantPopAndPush;
    current->Hide(WhileAlive(this, [this, current, next = Ref(panel), keepCurrentInStack, waits] {
        // Replace comes before the report, so a root that hears it finds the new panel in the
        // stack and does not release its queue.
        if (waits) Replace(current, next, keepCurrentInStack);
        ReportHidden(current);
    }));
    if (!waits) Replace(current, panel, keepCurrentInStack);
}

void PanelStack::PushPanelToTop(PanelController* panel) {
    if (panel == nullptr) return;
    if (panel == TopPanel() && panel->Displayed()) return;
    Enter(*panel);
}

void PanelStack::Enter(PanelController& panel) {
    // The entry and the parent are set before the panel shows, so code run by the show finds it on
    // top with its final place. Callers must have ruled out unwanted repeats.
    panelStack.emplace_back(panel);
    panel._parentPanel = this;
    panel.ShowWhenFree();
    OnAnyChildShow(panel);
}

void PanelStack::Replace(Ref<PanelController> current, Ref<PanelController> panel, bool keepCurrent) {
    // Another panel may have been pushed while `current` was hiding, so it is looked for rather than taken as the top.
    const auto entry = std::find(panelStack.rbegin(), panelStack.rend(), current);
    // Turns the reverse iterator into a forward one to the same element: with `entry` at B in [A,
    // B, C], std::next gives A, whose base is B.
    if (!keepCurrent && entry != panelStack.rend()) panelStack.erase(std::next(entry).base());
    const auto remaining = Entries();
    for (const auto& each : remaining | std::views::reverse) {
        // Whatever remains is hidden, top first, so that the new panel shows alone in this stack.
        // The test skips a panel destroyed by an earlier hide.
        if (each) each->Hide();
    }
    if (panel) Enter(*panel);
}

Ref<PanelController> PanelStack::TakeTop() {
    // Destroyed entries are dropped first, so back() is a live panel and an empty stack really has
    // none.
    std::erase_if(panelStack, std::not_fn(Exists));
    if (panelStack.empty()) return nullptr;
    const Ref<PanelController> top = panelStack.back();
    panelStack.pop_back();
    return top;
}

void PanelStack::PopPanel(bool instant) {
    if (TopPanel() == nullptr || !TopPanel()->CanPop()) return;
    const Ref<PanelController> popped = TakeTop();
    // A panel that was not on screen has no hide to report.
    if (!popped->Displayed()) return RevealTop(true);
    // In [A, B], an instant pop shows A while B is still hiding; otherwise A waits until B has
    // hidden. Either way B has already left the stack, so when it was the root's last panel, the
    // report can release the queue.
    popped->Hide(WhileAlive(this, [this, popped, instant] {
        if (!instant) RevealTop(true);
        ReportHidden(popped);
    }));
    if (instant) RevealTop(true);
}

void PanelStack::PopChildrenThenParent() {
    if (TopPanel() == nullptr) return;
    // Closes at most one panel per call. With A on this stack and [B, C] on A, repeated calls pop
    // C, then B, then A.
    TopPanel()->StackCount() > 0 ? TopPanel()->PopChildrenThenParent() : PopPanel(true);
}

void PanelStack::RevealTop(bool announceReshow) {
    const Ref<PanelController> top = TopPanel();
    // A top that is already showing is left alone, without a second show or report.
    if (!top || top->IsOrWillBeShown()) return;
    top->ShowWhenFree();
    if (announceReshow) top->OnReshow();
    OnAnyChildShow(*top);
}

// Pops and hides entries, then puts the locked ones back in their order. Gives the last entry that it popped.
Ref<PanelController> PanelStack::ClearWhile(const std::function<bool(PanelController*)>& goOn) {
    std::vector<Ref<PanelController>> locked;
    Ref<PanelController> last;
    // `last` is null in the first round. Locked entries are held outside the stack meanwhile, so
    // the count falls each round and the loop ends.
    while (StackCount() > 0 && goOn(last.Get())) {
        last = TakeTop();
        if (last->IsLocked()) {
            locked.push_back(last);
        } else {
            last->HideWhenFree();
        }
    }
    // `locked` was filled from the top down, so it goes back reversed. Clearing [A, L1, B, L2]
    // with both L locked collects [L2, L1] and leaves [L1, L2].
    panelStack.insert(panelStack.end(), locked.rbegin(), locked.rend());
    return last;
}

void PanelStack::PopAllPanels() {
    // One report stands for the whole clearing, for the last entry taken; an empty stack reports
    // nothing.
    ReportHidden(ClearWhile([](PanelController*) { return true; }));
}

void PanelStack::PopTillOneLeft() {
    // Locked entries are counted while popping and then return, so more than one may stay: [A, L,
    // B] with L locked ends as [A, L].
    const Ref<PanelController> last = ClearWhile([this](PanelController*) { return StackCount() > 1; });
    RevealTop(false);
    ReportHidden(last);
}

void PanelStack::PopTillNoPanel(Ref<PanelController> panel) {
    if (!Contains(panel)) return;
    // The test looks at the panel just popped, so `panel` goes too: [A, P, B] with P given leaves
    // [A].
    const Ref<PanelController> last = ClearWhile([panel](PanelController* popped) { return popped != panel.Get(); });
    RevealTop(true);
    ReportHidden(last);
}

void PanelStack::PopTillPanel(Ref<PanelController> panel) {
    if (!Contains(panel)) return;
    // The test looks at the top before each pop, so `panel` itself stays: [A, P, B] with P given
    // leaves [A, P].
    ClearWhile([this, panel](PanelController*) { return TopPanel() != panel.Get(); });
    RevealTop(true);
    ReportHidden(panel);
}

void PanelStack::PopAllThenPush(Ref<PanelController> panel) {
    PopAllPanels();
    // If locked entries were left, the new panel replaces the top one, or covers it when it cannot
    // be popped.
    PushPanel(panel.Get(), false, true, true);
}

void PanelStack::ReportHidden(Ref<PanelController> panel) {
    // The panel may be null: nothing was popped, or it was destroyed while it was hiding.
    if (panel) OnAnyChildHide(*panel);
}

void PanelStack::OnAnyChildShow(PanelController& panel) {
    // An override must call this, or the report stops there and the root neither moves its dimmer
    // nor releases its queue.
    if (_parentPanel) _parentPanel->OnAnyChildShow(panel);
}

void PanelStack::OnAnyChildHide(PanelController& panel) {
    if (_parentPanel) _parentPanel->OnAnyChildHide(panel);
}

void PanelStack::Log(std::string_view message) const {
    // With kLogs false only the labelling and the output are skipped; the caller has already built
    // `message`.
    if (kLogs) Debug::Log(Labelled("yellow", GetNode(), message));
}

void PanelStack::LogError(std::string_view message) const {
    if (kLogs) Debug::LogError(Labelled("red", GetNode(), message));
}

}  // namespace Quendel
