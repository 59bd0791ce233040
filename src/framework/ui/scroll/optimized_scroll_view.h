// A recycling list of one row or one column, which builds itself when it starts. The scroll view's scrollbar for that
// direction drives it.
#pragma once

#include "framework/ui/scroll/recycling_scroll_view.h"

namespace Quendel {

enum class ScrollDirection : int32_t { Horizontal, Vertical };

class OptimizedScrollView : public RecyclingScrollView {
public:
    // The visible area.
    Engine::Ref<Engine::Node> mask;
    ScrollDirection Direction = ScrollDirection::Horizontal;

    // Does nothing for the count that the list already has.
    void Initialize(int pTotalItems);
    void ScrollBarChanged(float pNormPos);

protected:
    void OnStart() override;

private:
    bool IsVertical() const { return Direction == ScrollDirection::Vertical; }
    void Rebuild(int totalItems);
};

}  // namespace Quendel
