// An ordered stack of panels. Every panel is itself a stack, so the open panels of a screen form a tree under its root.
// A push or a pop that cannot be carried out does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Quendel {

class PanelController;

class PanelStack : public Engine::Component {
public:
    // The stack that this one was last pushed on; null for a root.
    PanelStack* ParentPanel() const { return _parentPanel.Get(); }
    virtual PanelController* TopPanel() const;
    int StackCount() const;
    // Bottom first.
    std::vector<Engine::Ref<PanelController>> Entries() const;
    bool Contains(Engine::Ref<PanelController> panel) const;
    // The place in the parent's stack: counted from 0 at the top, and from 1 at the bottom.
    int Index() const;
    int DisplayOrder() const;
    PanelStack& GetRootPanel();
    // The end of the chain of top entries; this stack when it is empty.
    PanelStack& GetHighestPanel();

    // These take a template or an instance. A reusable template in `panel` is replaced by its one instance, while a
    // once-used template stays and is copied every time. The two pushes are told from those below by their flags.
    template <class T>
    Engine::Ref<T> CreatePanel(Engine::Ref<T>& panel) {
        return Through(panel, [&](auto& base) { return CreateInstance(base); });
    }
    template <class T>
    Engine::Ref<T> PushPanel(Engine::Ref<T>& panel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                             bool instantPopAndPush = true) {
        const Engine::Ref<T> instance = CreatePanel(panel);
        PushPanel(instance.Get(), keepCurrentInStack, onlyInactivePanel, instantPopAndPush);
        return instance;
    }
    // With `hidePusher` the parent pushes it instead, and this panel waits hidden below it.
    template <class T>
    Engine::Ref<T> PushPanelToTop(Engine::Ref<T>& panel, bool hidePusher) {
        if (hidePusher && _parentPanel) return _parentPanel->PushPanel(panel, true, true, true);
        const Engine::Ref<T> instance = CreatePanel(panel);
        PushPanelToTop(instance.Get());
        return instance;
    }
    // The last copy of a once-used template; any other panel stands for itself.
    template <class T>
    Engine::Ref<T> GetCachedPanel(Engine::Ref<T> original) const {
        return Through(original, [&](auto& base) { return CachedCopyOf(base); });
    }

    // Replaces the top by an instance, or covers it if it cannot be popped.
    void PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel, bool instantPopAndPush);
    // Shows an instance above the top, which stays open.
    virtual void PushPanelToTop(PanelController* panel);

    // With `instant` the panel below comes back while the top is still hiding.
    void PopPanel(bool instant = true);
    // Closes the deepest panel on the chain of top entries.
    void PopChildrenThenParent();
    // These leave locked entries in place.
    virtual void PopAllPanels();
    void PopTillOneLeft();
    void PopTillNoPanel(Engine::Ref<PanelController> panel);
    void PopTillPanel(Engine::Ref<PanelController> panel);
    void PopAllThenPush(Engine::Ref<PanelController> panel);

    // A panel somewhere below has started to show, or has finished hiding. Reports climb to the root.
    virtual void OnAnyChildShow(PanelController& panel);
    virtual void OnAnyChildHide(PanelController& panel);

    // Silent in release builds.
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

protected:
    // Sets up a panel that was copied from a prefab of its own rather than from a panel template, as a template's
    // copy is set up. Once per instance.
    static void InitInstance(PanelController& panel);
    // Removes the top entry without hiding it.
    Engine::Ref<PanelController> TakeTop();

    // Runs an operation that may swap a reference to the base class on a reference to a derived one.
    template <class T, class Operation>
    static Engine::Ref<T> Through(Engine::Ref<T>& panel, Operation operation) {
        Engine::Ref<PanelController> base = panel;
        const Engine::Ref<PanelController> result = operation(base);
        panel = base.template As<T>();
        return result.template As<T>();
    }

private:
    Engine::Ref<PanelController> CreateInstance(Engine::Ref<PanelController>& panel);
    Engine::Ref<PanelController> CachedCopyOf(Engine::Ref<PanelController> original) const;
    PanelController& MakeCopy(const PanelController& original);
    void Enter(PanelController& panel);
    void Replace(Engine::Ref<PanelController> current, Engine::Ref<PanelController> panel, bool keepCurrent);
    void RevealTop(bool announceReshow);
    Engine::Ref<PanelController> ClearWhile(const std::function<bool(PanelController* lastPopped)>& goOn);
    void ReportHidden(Engine::Ref<PanelController> panel);

    // Bottom first. An entry whose panel has been destroyed does not count.
    std::vector<Engine::Ref<PanelController>> panelStack;
    Engine::Ref<PanelStack> _parentPanel;
    // By the instance id of the template.
    std::map<int32_t, Engine::Ref<PanelController>> m_cachedOnceUsePanels;
    std::map<int32_t, Engine::Ref<PanelController>> m_createdPanels;
};

}  // namespace Quendel
