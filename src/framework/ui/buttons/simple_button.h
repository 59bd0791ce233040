// A JustButton that knows its caption.
#pragma once

#include "engine/ui/label.h"
#include "framework/ui/buttons/just_button.h"

namespace Quendel {

class SimpleButton : public JustButton {
public:
    Engine::Ref<Engine::Label> label;

    // Unless set, the first label on or below the node, which is looked for once. May be null.
    Engine::Label* Label();

private:
    bool m_findLabel = false;
};

}  // namespace Quendel
