// Turns a sideways scroll view into a pager: each page is as wide as the viewport and shows nothing past its own edges,
// and the content always comes to rest with one of them, the focused page, in the middle. A list inside a page should
// be a ScrollRectEx.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/ui/scroll/snap_scroll_item.h"

namespace Quendel {

class HorizontalSnapScrollView : public Engine::Component, public Engine::DragHandler {
public:
    // Makes `viewport` a clipped pager: a swipe that is let go coasts on, and the content settles on a page once it
    // has slowed down. Add the pages to Content(), each a node with a SnapScrollItem; the pager sizes and places them.
    static HorizontalSnapScrollView& Build(Engine::Node& viewport);

    int m_StartIndex = 0;
    // The bounds of a snap's duration, in seconds.
    float m_MinSpringTime = 0.5f;
    float m_MaxSpringTime = 1;
    // In units a frame: coasting content snaps once it is this slow. Also the speed of a move that code asks for.
    float m_SpringThreshold = 15;
    // How far past the nearest page a release must be to go on to the next; if automatic, a twentieth of a page.
    float m_MinScrollReaction = 10;
    bool m_AutoSetMinScrollReaction = true;
    // Taken off a page's resting place. Only x counts.
    Engine::Vec2 m_TargetPosOffset{};
    // The pages run from right to left.
    bool m_ReverseList = false;
    // On this node, and added before the pager.
    Engine::Ref<Engine::ScrollView> m_ScrollView;
    // Level with the pages' pivots.
    Engine::Ref<Engine::Node> m_PointToCheckDistanceToCenter;

    Engine::Event<int> onIndexChanged;
    Engine::Event<> onScrollStart;
    Engine::Event<> onScrollEnd;

    Engine::Node& Content() const { return m_ScrollView->Content(); }
    const std::vector<Engine::Ref<SnapScrollItem>>& Items() const { return m_Items; }
    int TotalItems() const { return int(m_Items.size()); }
    // -1 and null until a page is focused.
    int FocusedItemIndex() const { return m_FocusedItemIndex; }
    SnapScrollItem* FocusedItem() const;
    bool IsSnapping() const { return m_IsSnapping; }
    bool IsDragging() const { return m_IsDragging; }

    // Ignored before the pager has started, and for anything that is not a page.
    void MoveToItem(int pIndex, bool pImmediately);
    void MoveToItem(const SnapScrollItem& item, bool pImmediately);
    // Collects the active pages, fits them to the viewport and returns to the start page.
    void Validate();

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    bool CanScroll() const { return m_Validated && m_ScrollView->horizontal && !m_Items.empty(); }
    Engine::Node& Page(int index) const { return m_Items.at(size_t(index))->GetNode(); }
    float ContentX() const { return Content().AnchoredPosition().x; }
    void SetContentX(float x);
    float RestingX(int index) const;
    float TargetX() const;
    float DistanceTo(int index) const;
    bool OutOfBoundary() const;
    void FitPages();

    void SetFocusedIndex(int index);
    void FindNearestItem();
    void SnapAfterRelease(float speed);
    void MoveToFocusedItem(bool pImmediately, float pSpeed);
    void StartSnap(float seconds);
    void Settle();

    void AnnounceMove();
    bool IsSeenBetween(int index, float fromX, float toX) const;
    void ShowPagesInView();

    std::vector<Engine::Ref<SnapScrollItem>> m_Items;
    float m_ContentAnchoredXMin = 0;
    float m_ContentAnchoredXMax = 0;
    int m_FocusedItemIndex = -1;
    // Where the last completed move ended.
    int m_PreviousItemIndex = -1;
    bool m_IsSnapping = false;
    bool m_IsDragging = false;
    bool m_Validated = false;
    bool m_dragFromLeft = false;
    // The content has moved since it last came to rest.
    bool m_checkStop = false;
    // The last measured world distance to a page.
    float m_distance = 0;
    float _previousX = 0;
    float _beginDragX = 0;
    float _pageWidth = 0;
    // A drag has ended and its snap is still to come.
    bool _released = false;
    Engine::PointerEvent _lastDrag;
    Engine::Tween _snap;
};

}  // namespace Quendel
