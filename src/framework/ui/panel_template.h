// A field that stands for a panel's template. It costs nothing until Get, so a screen may hold dozens, and two panels
// may hold each other. Declaring one needs only a declaration of T.
//
//     PanelTemplate<PausePanel> _pausePanel;
//     PushPanelToTop(_pausePanel.Get(), false);
#pragma once

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/prefab.h"

namespace Quendel {

template <class T>
class PanelTemplate {
public:
    // Stands for `T::Build`.
    PanelTemplate() = default;
    // Stands for a registered prefab: one of several variants of T.
    PanelTemplate(Engine::Prefab variant) : _variant(std::move(variant)) {}

    // The prototype, until a push swaps it for the instance.
    Engine::Ref<T>& Get() {
        if (!_panel) _panel = Source().Prototype().template Get<T>();
        return _panel;
    }

private:
    Engine::Prefab Source() const {
        if constexpr (requires(Engine::Node& root) { T::Build(root); }) {
            if (!_variant) return Engine::Prefab::For<T>();
        }
        return _variant;
    }

    Engine::Prefab _variant;
    Engine::Ref<T> _panel;
};

}  // namespace Quendel
