// One page of a pager. It is switched off while out of sight, and refreshes once whenever the pager starts to move.
#pragma once

#include "engine/scene/node.h"

namespace Quendel {

class SnapScrollItem : public Engine::Component {
public:
    // The page's content: a child of its node, which itself has to stay active.
    Engine::Ref<Engine::Node> m_Main;
    // Hiding leaves the content on.
    bool m_keepVisible = false;
    // The page goes on updating after a refresh.
    bool m_keepActive = false;

    virtual void Hide();
    virtual void Show();
    virtual void Refresh() = 0;

    bool Showing() const { return m_Main && m_Main->IsActive(); }
    // Asks for a refresh at the next update.
    void OnBeginDrag();

protected:
    void OnUpdate() override;

private:
    bool m_refreshed = false;
};

}  // namespace Quendel
