/*
 * Looks up the caption on first need and remembers having looked, so a failed search is not
 * repeated.
 */
#include "framework/ui/buttons/simple_button.h"

#include <utility>

#include "engine/scene/node.h"

namespace Quendel {

Engine::Label* SimpleButton::Label() {
    if (!label && !std::exchange(m_findLabel, true)) label = GetNode().GetInChildren<Engine::Label>();
    return label.Get();
}

}  // namespace Quendel
