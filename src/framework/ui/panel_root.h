// The top of a screen's tree of panels. It adds a queue of panels that wait until the screen is idle, a dimmer below
// the highest panel, and an address by type. A subclass that overrides OnEnable or OnDisable calls the base's.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/ui/panel_controller.h"
#include "framework/ui/panel_events.h"
#include "framework/ui/panel_template.h"

namespace Quendel {

class PanelRoot : public PanelStack {
public:
    // Opens the given panel on the enabled root whose own class is Root. Absent when there is no such root.
    template <class Root, class T>
    static Engine::Ref<T> PushOuterPanel(Engine::Ref<T> pPanel, PushMode pPushMode = PushMode::OnTop,
                                         bool pKeepCurrentAndReplace = false) {
        PushPanelEvent event{Engine::FullTypeName<Root>(), {}, pPanel, pPushMode, pKeepCurrentAndReplace};
        return Ask(event) ? event.panel.template As<T>() : nullptr;
    }
    // The same for the panel that the root has registered as a T.
    template <class Root, class T>
    static Engine::Ref<T> PushInternalPanel(PushMode pPushMode = PushMode::OnTop, bool pKeepCurrentAndReplace = false) {
        PushPanelEvent event{
            Engine::FullTypeName<Root>(), Engine::FullTypeName<T>(), {}, pPushMode, pKeepCurrentAndReplace};
        return Ask(event) ? event.panel.template As<T>() : nullptr;
    }
    template <class Root, class T>
    static Engine::Ref<T> RequestPanel(std::any value = {}) {
        RequestPanelEvent event{Engine::FullTypeName<Root>(), Engine::FullTypeName<T>(), std::move(value)};
        EventDispatcher::Raise(event);
        return event.panel.template As<T>();
    }

    // The short class names of the open panels of every enabled root, top last.
    static std::vector<std::string> OpenPanelNames();
    // What a screen at rest never shows: a panel on screen that no stack of an enabled root holds, and a dimmer with no
    // open panel above it. One line for each.
    static std::vector<std::string> Strays();

    // Shows the panel at once on an idle root; otherwise it waits for its turn. As with CreatePanel, a reusable
    // template in `pPanel` is replaced by its instance.
    template <class T>
    Engine::Ref<T> AddPanelToQueue(Engine::Ref<T>& pPanel) {
        return Through(pPanel, [&](auto& base) { return QueueInstanceOf(base); });
    }
    // Queues the panel as it is; no instance is made until it shows.
    void AddPanelToQueue(PanelController* pPanel);
    void RemovePanelInQueue(Engine::Ref<PanelController> pPanel);
    virtual void PushPanelInQueue();
    // Whether a panel is open or, with `queueInvolved`, waiting.
    virtual bool IsBusy(bool queueInvolved = false) const;

    // Replaces the plain black dimmer. Its tap is the caller's to wire, usually to BackOnTopPanel.
    void SetDimmerOverlay(Engine::Button& dimmer) { m_dimmerOverlay = dimmer; }
    void BackOnTopPanel();

    void OnAnyChildShow(PanelController& panel) override;
    void OnAnyChildHide(PanelController& panel) override;

    // For builders: adds the canvas if it is missing.
    virtual void Validate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual Engine::Ref<PanelController> OnReceivedPanelRequest(const std::string& panelTypeFullName,
                                                                const std::any& value) = 0;

    // Lets PushInternalPanel open a T: the template of `T::Build`, or whatever a field of this root holds by then. The
    // first registration of a type holds.
    template <class T>
    void RegisterPanel() {
        _panelFields.push_back({Engine::FullTypeName<T>(), [] { return &Engine::Prototype<T>(); }});
    }
    template <class T>
    void RegisterPanel(PanelTemplate<T>& field) {
        _panelFields.push_back({Engine::FullTypeName<T>(), [&field] { return field.Get().Get(); }});
    }
    template <class T>
    void RegisterPanel(Engine::Ref<T>& field) {
        _panelFields.push_back({Engine::FullTypeName<T>(), [&field] { return field.Get(); }});
    }

    void ToggleDimmerOverlay();

    Engine::Ref<Engine::Button> m_dimmerOverlay;
    // The first is next.
    std::vector<Engine::Ref<PanelController>> m_panelsInQueue;
    // Holds the queue back. Clearing it releases nothing until the next panel has hidden.
    bool m_blockQueue = false;

private:
    struct PanelField {
        std::string type;
        std::function<PanelController*()> read;
    };

    // Raises the event; false when no root is there to take it.
    static bool Ask(PushPanelEvent& event);

    void PushPanelHandler(PushPanelEvent& event);
    void RequestPanelHandler(RequestPanelEvent& event);
    const std::string& Address() const;
    Engine::Ref<PanelController> Open(Engine::Ref<PanelController>& panel, const PushPanelEvent& how);
    Engine::Ref<PanelController> QueueInstanceOf(Engine::Ref<PanelController>& panel);
    void Enqueue(Engine::Ref<PanelController> panel);
    bool CanReleaseQueue() const;
    Engine::Button& CreatDimmerOverlay();

    std::vector<PanelField> _panelFields;
};

}  // namespace Quendel
