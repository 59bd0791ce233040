// A cell of a recycling list. It is told which entry it now shows, and fills itself in the next late update.
#pragma once

#include <any>

#include "engine/scene/component.h"

namespace Quendel {

class OptimizedScrollItem : public Engine::Component {
public:
    // Kept up by the vertical list: whether any of the cell is in the viewport.
    bool visible = false;

    // -1 until it is given an entry.
    int Index() const { return m_index; }
    // True when the cell will be filled anew.
    bool UpdateContent(int pIndex, bool pForced);
    virtual void UpdateContent(const std::any& /*data*/) {}
    void Refresh() { m_refresh = true; }
    // Fills the cell if that is due and it is active.
    void ManualUpdate();

protected:
    virtual void OnUpdateContent() = 0;

    int m_index = -1;

private:
    bool m_refresh = false;
};

}  // namespace Quendel
