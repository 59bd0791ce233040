// The base of the long lists that keep only as many cells as fit in view, and a few more. The cells form a ring: entry
// i is always shown by cell i mod N, so scrolling refills only the cells that wrap round.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/ui/scroll/optimized_scroll_item.h"

namespace Quendel {

class RecyclingScrollView : public Engine::Component {
public:
    Engine::Ref<Engine::ScrollView> scrollView;
    // The scrolled content. It and the cells are anchored, and have their pivots, at the centre.
    Engine::Ref<Engine::Node> container;
    // A prototype, or a cell that a prefab made.
    Engine::Ref<OptimizedScrollItem> itemTemplate;
    // The number of entries.
    int total = 1;
    float spacing = 0;

    Engine::Node& Content() const { return scrollView->Content(); }
    // The whole pool, spare cells included.
    const std::vector<Engine::Ref<OptimizedScrollItem>>& GetListItem() const { return m_itemsScrolled; }
    // Puts a cell where the entry of that index belongs.
    virtual void MoveItemByIndex(Engine::Node& item, int index) const;

protected:
    static constexpr int kBufferLines = 2;

    // The steps of a build. The first frees the cells, and gives the size of one.
    Engine::Vec2 BeginBuild(int totalItems);
    void MeasureLine(Engine::Axis axis, float viewLength, int cellsInLine = 1);
    void PlaceCells();
    void ScrollToStart(float viewLength);

    // The first entry to keep a cell for, that far through the list.
    int WindowStart(float fraction) const;
    void ShowWindow(int firstIndex);
    // Animates a scroll position, in place of any such animation under way.
    void Glide(float from, float to, float secondsForWholeList, std::function<void(float)> write,
               std::function<void()> onComplete = {});
    void StopScrolling();

    std::vector<Engine::Ref<OptimizedScrollItem>> m_itemsScrolled;
    // How many cells are placed, how many fit in view, and how many more are wanted.
    int m_optimizedTotal = 0;
    int m_totalVisible = 0;
    int m_totalBuffer = kBufferLines;
    // From one cell to the next along the list, the gap included.
    float _pitch = 0;
    float m_halfSizeContainer = 0;
    // Where the first entry is, and the direction of the rest.
    Engine::Vec2 m_startPos{};
    Engine::Vec2 m_offsetVec{};

private:
    void OnLateUpdate() override;

    Engine::Tween _glide;
};

}  // namespace Quendel
