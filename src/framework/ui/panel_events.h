// Events with which code that holds no reference to a screen opens a panel on it. Classes are named as
// Engine::FullTypeName names them, and only an enabled root of exactly that class acts.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/ref.h"

namespace Quendel {

class PanelController;

enum class PushMode : int32_t {
    // Above the top panel, which stays open.
    OnTop,
    // In place of the top panel.
    Replacement,
    // Once the root has no open panel.
    Queued,
};

struct PushPanelEvent {
    std::string rootType;
    // Names one of the root's own panels; empty when `panel` is given.
    std::string panelType;
    // Afterwards, the panel that was opened or queued.
    Engine::Ref<PanelController> panel;
    PushMode pushMode = PushMode::OnTop;
    // A replaced panel stays in the stack, hidden.
    bool keepCurrentAndReplace = false;
};

struct RequestPanelEvent {
    std::string rootType;
    std::string panelType;
    std::any value;
    // The root's answer.
    Engine::Ref<PanelController> panel;
};

}  // namespace Quendel
