/*
 * Opens, queues and dims the panels of a screen. An event raised by Ask reaches PushPanelHandler
 * on the root it addresses, which goes through Open to the pushes of PanelStack. Those pushes and
 * the later hides report back through OnAnyChildShow and OnAnyChildHide, where the dimmer is moved
 * and a waiting panel is released. Enabled roots share one list, kept in step with their event
 * listeners, which Ask consults and OpenPanelNames and Strays walk.
 */
#include "framework/ui/panel_root.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/immortal.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/common/debug.h"

namespace Quendel {

using namespace Engine;

namespace {

constexpr Color kDimmerColor = Color::Black().WithAlpha(0.96f);
constexpr Vec2 kDimmerOverhang{0, 400};

struct EnabledRoots {
    std::vector<Ref<PanelRoot>> all;
};

// Gives the live shared list, cleared of null references at each call so that callers need not
// test for them.
std::vector<Ref<PanelRoot>>& Roots() {
    auto& roots = Immortal<EnabledRoots>().all;
    std::erase(roots, Ref<PanelRoot>());
    return roots;
}

SortKey DepthOf(const Ref<PanelRoot>& root) {
    const Canvas* canvas = root->GetNode().GetInParents<Canvas>();
    return canvas != nullptr ? canvas->Sorting() : SortKey();
}

// Walks depth first, bottom to top. A hidden panel is left out, but the panels on its own stack
// are still visited. Entries A and C, with B open on A, give A, B, C.
void CollectNames(const PanelStack& stack, std::vector<std::string>& names) {
    for (const auto& panel : stack.Entries()) {
        const PanelController& open = *panel;
        if (open.Displayed()) names.push_back(ShortTypeName(typeid(open)));
        CollectNames(open, names);
    }
}

}  // namespace

std::vector<std::string> PanelRoot::OpenPanelNames() {
    // A copy, so that sorting leaves the shared list in the order in which the roots were enabled.
    // Roots with equal keys keep that order.
    std::vector<Ref<PanelRoot>> roots = Roots();
    std::ranges::stable_sort(roots, {}, DepthOf);
    std::vector<std::string> names;
    for (const auto& root : roots) {
        CollectNames(*root, names);
    }
    return names;
}

std::vector<std::string> PanelRoot::Strays() {
    std::vector<std::string> strays;
    for (const auto& each : Roots()) {
        PanelRoot& root = *each;
        const Ref<Button>& dimmer = root.m_dimmerOverlay;
        const PanelStack& highest = root.GetHighestPanel();
        const auto* open = dynamic_cast<const PanelController*>(&highest);
        // With nothing open, the highest panel is the root itself, which is no PanelController, so
        // `open` is null.
        if (dimmer && dimmer->GetNode().IsActiveInHierarchy() && (open == nullptr || !open->Displayed())) {
            strays.push_back(fmt::format("the dimmer of {} covers no open panel", ShortTypeName(typeid(root))));
        }
    }
    // Each link up to the root is an entry of the stack above it.
    const auto held = [](PanelController& panel) {
        PanelController* link = &panel;
        for (PanelStack* parent = link->ParentPanel(); parent != nullptr; parent = parent->ParentPanel()) {
            // A panel keeps its parent reference after it is popped, so the reference alone proves
            // nothing; the parent's stack must still contain it.
            if (!parent->Contains(link)) return false;
            link = dynamic_cast<PanelController*>(parent);
            if (link == nullptr) {
                const auto* root = dynamic_cast<PanelRoot*>(parent);
                return root != nullptr && root->IsActiveAndEnabled();
            }
        }
        return false;
    };
    for (PanelController* each : Scenes::FindAll<PanelController>()) {
        PanelController& panel = *each;
        // A panel in transition is passed over: PopPanel takes it off the stack before its hide
        // has ended.
        if (!panel.Transiting() && !held(panel)) {
            strays.push_back(fmt::format("{} is on screen outside any stack", ShortTypeName(typeid(panel))));
        }
    }
    return strays;
}

bool PanelRoot::Ask(PushPanelEvent& event) {
    // Settled before the event is raised, so nothing the handlers do to the list can change the
    // answer. True means that a root was there, not that a panel opened.
    const bool heard =
        std::ranges::any_of(Roots(), [&](const auto& root) { return root->Address() == event.rootType; });
    EventDispatcher::Raise(event);
    return heard;
}

const std::string& PanelRoot::Address() const {
    return FullTypeName(typeid(*this));
}

void PanelRoot::OnEnable() {
    Roots().emplace_back(this);
    EventDispatcher::AddListener(this, &PanelRoot::PushPanelHandler);
    EventDispatcher::AddListener(this, &PanelRoot::RequestPanelHandler);
}

void PanelRoot::OnDisable() {
    std::erase(Roots(), Ref(this));
    EventDispatcher::RemoveListener(this, &PanelRoot::PushPanelHandler);
    EventDispatcher::RemoveListener(this, &PanelRoot::RequestPanelHandler);
}

void PanelRoot::Validate() {
    GetNode().GetOrAdd<Canvas>();
}

void PanelRoot::PushPanelHandler(PushPanelEvent& event) {
    if (event.rootType != Address()) return;
    if (event.panel) {
        Open(event.panel, event);
    } else if (!event.panelType.empty()) {
        const auto field = std::ranges::find(_panelFields, event.panelType, &PanelField::type);
        // The field is read at push time, so a null field ends in the same error as a missing
        // registration. Open works on this local reference, so swapping in an instance does not
        // touch the registered field.
        if (Ref<PanelController> panel = field != _panelFields.end() ? field->read() : nullptr) {
            event.panel = Open(panel, event);
        } else {
            Debug::LogError(fmt::format("Property or field of type {} not found in {}.", event.panelType,
                                        ShortTypeName(typeid(*this))));
        }
    }
}

void PanelRoot::RequestPanelHandler(RequestPanelEvent& event) {
    if (event.rootType == Address()) event.panel = OnReceivedPanelRequest(event.panelType, event.value);
}

Ref<PanelController> PanelRoot::Open(Ref<PanelController>& panel, const PushPanelEvent& how) {
    switch (how.pushMode) {
        case PushMode::OnTop: return PushPanelToTop(panel, false);
        // The new panel enters while the old one is still hiding, and a panel already displayed in
        // this stack is not pushed again.
        case PushMode::Replacement: return PushPanel(panel, how.keepCurrentAndReplace, true, true);
        case PushMode::Queued: return AddPanelToQueue(panel);
    }
    return nullptr;
}

Ref<PanelController> PanelRoot::QueueInstanceOf(Ref<PanelController>& panel) {
    if (!panel || panel.Get() == TopPanel()) return panel;
    // The queue moves on when a panel has hidden. An empty stack has no such report to come, so
    // the panel opens now.
    if (StackCount() == 0) return PushPanelToTop(panel, false);
    const Ref<PanelController> instance = CreatePanel(panel);
    // A template whose instance is open already is not queued: the popup would come back once the player closed it.
    if (instance.Get() != TopPanel()) Enqueue(instance);
    return instance;
}

void PanelRoot::AddPanelToQueue(PanelController* pPanel) {
    Ref<PanelController> panel = pPanel;
    if (StackCount() > 0) return Enqueue(panel);
    PushPanelToTop(panel, false);
}

void PanelRoot::Enqueue(Ref<PanelController> panel) {
    // A panel queued twice keeps its first place: A added to [A, B] leaves [A, B].
    if (panel && std::ranges::find(m_panelsInQueue, panel) == m_panelsInQueue.end()) m_panelsInQueue.push_back(panel);
}

void PanelRoot::RemovePanelInQueue(Ref<PanelController> pPanel) {
    if (pPanel) std::erase(m_panelsInQueue, pPanel);
}

bool PanelRoot::CanReleaseQueue() const {
    // Waiting panels must not count as busy here, or they would block their own release.
    return !m_blockQueue && !m_panelsInQueue.empty() && !IsBusy(false);
}

void PanelRoot::PushPanelInQueue() {
    // Destroyed panels go first, so that the emptiness test and front() deal with live ones.
    std::erase(m_panelsInQueue, Ref<PanelController>());
    if (!CanReleaseQueue()) return;
    Ref<PanelController> next = m_panelsInQueue.front();
    // Taken out before the push, so that code run by the push no longer finds it waiting. With [A,
    // B], A opens and B stays until A has hidden.
    m_panelsInQueue.erase(m_panelsInQueue.begin());
    PushPanelToTop(next, false);
}

bool PanelRoot::IsBusy(bool queueInvolved) const {
    return (queueInvolved && !m_panelsInQueue.empty()) || StackCount() > 0;
}

void PanelRoot::OnAnyChildShow(PanelController& panel) {
    PanelStack::OnAnyChildShow(panel);
    ToggleDimmerOverlay();
}

void PanelRoot::OnAnyChildHide(PanelController& panel) {
    PanelStack::OnAnyChildHide(panel);
    // Runs before the dimmer is updated, so the dimmer passes straight to the released panel
    // instead of being switched off and on. Reports from nested panels arrive here too, but
    // release nothing while the root has an entry of its own.
    if (CanReleaseQueue()) PushPanelInQueue();
    ToggleDimmerOverlay();
}

void PanelRoot::BackOnTopPanel() {
    if (PanelController* top = TopPanel()) top->Back();
}

void PanelRoot::ToggleDimmerOverlay() {
    if (!m_dimmerOverlay) m_dimmerOverlay = CreatDimmerOverlay();
    Node& dimmer = m_dimmerOverlay->GetNode();
    Node& highest = GetHighestPanel().GetNode();
    // GetHighestPanel gives the root itself when its stack is empty, so equal nodes mean that no
    // panel is open.
    const bool needed = &highest != &GetNode();
    dimmer.SetActive(needed);
    dimmer.SetParent(needed ? highest.Parent() : &GetNode(), Keep::Local);
    if (needed) {
        // The order of these two calls puts the dimmer directly below the panel. With A highest
        // among [A, dimmer, B], the first gives [A, B, dimmer] and the second [B, dimmer, A].
        dimmer.SetAsLastSibling();
        highest.SetAsLastSibling();
    }
}

Button& PanelRoot::CreatDimmerOverlay() {
    // Starts inactive; ToggleDimmerOverlay switches it on once there is a panel to put it under.
    Node& node = GetNode().AddChild("BtnBackBackground");
    node.SetActive(false);
    node.Stretch();
    node.SetSizeDelta(kDimmerOverhang);
    node.Add<Image>().SetColor(kDimmerColor);
    auto& button = node.Add<Button>();
    button.onClick.Add(this, &PanelRoot::BackOnTopPanel);
    return button;
}

}  // namespace Quendel
