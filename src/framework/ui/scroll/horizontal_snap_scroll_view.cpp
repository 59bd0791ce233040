/*
 * Watches the content's x from frame to frame and, once it is slow enough or let go while still,
 * picks a page and moves the content onto it. SnapAfterRelease and MoveToItem both set the focused
 * index first and then call MoveToFocusedItem, which either jumps through Settle or starts a tween
 * that ends in Settle. The focus therefore changes before the content arrives, while
 * m_PreviousItemIndex follows in Settle. FitPages must run before a target is computed, because it
 * sets the page width and the bounds.
 */
#include "framework/ui/scroll/horizontal_snap_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/rect_clip.h"
#include "framework/common/debug.h"
#include "framework/helpers/scene/rect_extension.h"

namespace Quendel {

using namespace Engine;

namespace {

constexpr float kLeastReaction = 10;
constexpr float kReactionsPerPage = 20;
// In canvas units: a gap smaller than this is rounding.
constexpr float kTolerance = 0.05f;

}  // namespace

HorizontalSnapScrollView& HorizontalSnapScrollView::Build(Node& viewport) {
    viewport.Add<Image>().SetColor(Color::Clear());
    viewport.Add<RectClip>();

    Node& content = viewport.AddChild("Pages");
    // The row hangs from the viewport's middle, which the bounds in FitPages count on.
    content.SetAnchors({0.5f, 0}, {0.5f, 1});
    auto& row = content.Add<HorizontalLayoutGroup>();
    row.controlChildHeight = true;
    row.expandChildHeight = true;
    content.Add<ContentSizeFitter>(FitMode::PreferredSize);

    auto& scrollView = viewport.Add<ScrollView>();
    scrollView.SetContent(content);
    scrollView.vertical = false;
    scrollView.wheelStep = 0;

    auto& pager = viewport.Add<HorizontalSnapScrollView>();
    pager.m_ScrollView = scrollView;
    pager.m_PointToCheckDistanceToCenter = viewport.AddChild("Center");
    return pager;
}

SnapScrollItem* HorizontalSnapScrollView::FocusedItem() const {
    const bool focused = m_FocusedItemIndex >= 0 && m_FocusedItemIndex < TotalItems();
    return focused ? m_Items[size_t(m_FocusedItemIndex)].Get() : nullptr;
}

void HorizontalSnapScrollView::MoveToItem(int pIndex, bool pImmediately) {
    if (!m_Validated || pIndex < 0 || pIndex >= TotalItems()) return;
    SetFocusedIndex(pIndex);
    MoveToFocusedItem(pImmediately, m_SpringThreshold);
}

void HorizontalSnapScrollView::MoveToItem(const SnapScrollItem& item, bool pImmediately) {
    const auto found = std::ranges::find(m_Items, &item, &Ref<SnapScrollItem>::Get);
    // An item that is not in the list gives the index TotalItems(), which the other overload
    // rejects.
    MoveToItem(int(found - m_Items.begin()), pImmediately);
}

void HorizontalSnapScrollView::Validate() {
    const auto pages = GetNode().GetAllInChildren<SnapScrollItem>();
    m_Items.assign(pages.begin(), pages.end());
    FitPages();
    // Set before the move below, since MoveToItem does nothing until it is true.
    m_Validated = true;
    m_MinScrollReaction = std::max(m_MinScrollReaction, kLeastReaction);
    if (m_StartIndex != m_PreviousItemIndex) MoveToItem(m_StartIndex, true);
}

void HorizontalSnapScrollView::FitPages() {
    // This pass makes the viewport's width current; the rebuild further down gives the content its
    // new width before the bounds are read from it.
    Layout::Update();
    _pageWidth = m_ScrollView->Viewport().Size().x;
    for (int i = 0; i < TotalItems(); ++i) {
        Page(i).SetSize({_pageWidth, Page(i).Size().y});
        // A page that is drawn past its edges would cover its neighbour while the row slides.
        Page(i).GetOrAdd<RectClip>();
    }
    Layout::Rebuild(Content());

    const Rect content = Content().LocalRect();
    // Three pages of 100 give a centred content from -150 to 150 and bounds of 100 and -100: the
    // first page is in the middle at 100, the last at -100.
    m_ContentAnchoredXMax = -content.Min().x - _pageWidth / 2;
    m_ContentAnchoredXMin = _pageWidth / 2 - content.Max().x;
}

void HorizontalSnapScrollView::OnStart() {
    Validate();
    m_PreviousItemIndex = m_StartIndex;
    MoveToItem(m_StartIndex, true);
}

void HorizontalSnapScrollView::OnDisable() {
    // The end of a drag that is under way will never arrive.
    if (std::exchange(m_IsDragging, false)) _released = true;
}

void HorizontalSnapScrollView::OnUpdate() {
    if (!CanScroll()) return;
    if (m_ScrollView->Viewport().Size().x != _pageWidth) {
        FitPages();
        MoveToItem(m_FocusedItemIndex, true);
    }

    // The old x is replaced even during a drag or a snap, so the first update afterwards does not
    // take the whole way for speed.
    const float speed = std::abs(ContentX() - std::exchange(_previousX, ContentX()));
    if (m_IsDragging || _snap.IsAlive()) return;
    // A content let go while held still snaps at once; one that was thrown is carried on by the scroll view from the
    // frame after the release, and snaps once it has slowed down.
    const bool heldStill = _released && m_ScrollView->Velocity().x == 0;
    if (speed == 0 && !heldStill) {
        // The first still frame after a movement refreshes the focus once; later ones do nothing.
        if (std::exchange(m_checkStop, false)) FindNearestItem();
        return;
    }

    m_checkStop = true;
    if (OutOfBoundary()) return;
    if (speed > m_SpringThreshold) return ShowPagesInView();
    // Content held still has no speed of its own, and MoveToFocusedItem divides by the speed, so
    // the threshold stands in.
    SnapAfterRelease(speed > 0 ? speed : m_SpringThreshold);
}

void HorizontalSnapScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!CanScroll() || m_IsSnapping) return;
    // m_IsSnapping turns true only when the tween starts, so a snap that is made but not yet begun
    // is killed here.
    _snap.Kill();
    m_IsDragging = true;
    _beginDragX = ContentX();
    AnnounceMove();
}

void HorizontalSnapScrollView::OnDrag(const PointerEvent& event) {
    if (!CanScroll()) return;
    _lastDrag = event;
    // A drag that begins during a snap is turned away by OnBeginDrag and taken up here; Settle
    // then gives it its starting x.
    if (!m_IsDragging) AnnounceMove();
    m_IsDragging = true;
    // A running snap has the content, and the page that it is heading for keeps the focus.
    if (_snap.IsAlive()) return;
    FindNearestItem();
    ShowPagesInView();
}

void HorizontalSnapScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    m_IsDragging = false;
    if (!CanScroll() || OutOfBoundary()) return;
    m_dragFromLeft = _beginDragX < ContentX();
    _released = true;
}

void HorizontalSnapScrollView::SetContentX(float x) {
    m_ScrollView->StopMovement();
    Content().SetAnchoredPosition({x, Content().AnchoredPosition().y});
}

float HorizontalSnapScrollView::RestingX(int index) const {
    return TransformExtension::CovertAnchoredPosFromChildToParent(Page(index), Content()).x;
}

float HorizontalSnapScrollView::TargetX() const {
    // Not std::clamp: the bounds cross when the content is narrower than the viewport.
    const float wanted = RestingX(m_FocusedItemIndex) - m_TargetPosOffset.x;
    return std::max(std::min(wanted, m_ContentAnchoredXMax), m_ContentAnchoredXMin);
}

float HorizontalSnapScrollView::DistanceTo(int index) const {
    const float distance =
        glm::distance(Vec2(m_PointToCheckDistanceToCenter->Position()), Vec2(Page(index).Position()));
    // Positions are in world space, so the tolerance is scaled too: at a scale of 0.01, anything
    // under 0.0005 counts as 0. Otherwise a rounding error could start a snap of at least
    // m_MinSpringTime.
    return distance < kTolerance * std::abs(Content().WorldScale().x) ? 0 : distance;
}

bool HorizontalSnapScrollView::OutOfBoundary() const {
    if (m_ScrollView->movement != ScrollMovement::Unrestricted) return false;
    const bool outside = ContentX() < m_ContentAnchoredXMin || ContentX() > m_ContentAnchoredXMax;
    if (outside) Debug::Log("Out of boundary");
    return outside;
}

void HorizontalSnapScrollView::SetFocusedIndex(int index) {
    if (index == m_FocusedItemIndex) return;
    m_FocusedItemIndex = index;
    onIndexChanged.Raise(index);
    if (m_AutoSetMinScrollReaction) m_MinScrollReaction = Page(index).Size().x / kReactionsPerPage;
}

// Needs at least one page, which the callers have checked through CanScroll. Of two equally near
// pages the lower index wins.
void HorizontalSnapScrollView::FindNearestItem() {
    int nearest = 0;
    for (int i = 1; i < TotalItems(); ++i) {
        if (DistanceTo(i) < DistanceTo(nearest)) nearest = i;
    }
    m_distance = DistanceTo(nearest);
    SetFocusedIndex(nearest);
}

void HorizontalSnapScrollView::SnapAfterRelease(float speed) {
    FindNearestItem();
    const float direction = m_dragFromLeft ? 1 : -1;
    // The factor makes the way past the page positive for either drag. Say page 0 rests at 100 and
    // the content was dragged left to 85: (85 - 100) * -1 is 15, more than a reaction of 10, so a
    // step of 1 leads to page 1.
    if ((ContentX() - RestingX(m_FocusedItemIndex)) * direction > m_MinScrollReaction) {
        const int step = m_dragFromLeft == m_ReverseList ? 1 : -1;
        SetFocusedIndex(std::clamp(m_FocusedItemIndex + step, 0, TotalItems() - 1));
    }
    MoveToFocusedItem(false, speed);
}

void HorizontalSnapScrollView::MoveToFocusedItem(bool pImmediately, float pSpeed) {
    m_ScrollView->StopMovement();
    _snap.Kill();
    // Cleared by hand, because the tween that would have done it on completion is gone.
    m_IsSnapping = false;
    _released = false;
    if (pImmediately) {
        Settle();
        onScrollEnd.Raise();
        return;
    }

    if (m_distance == 0) m_distance = DistanceTo(m_FocusedItemIndex);
    const float frames = m_distance / pSpeed;
    // A distance of 300 at 15 a frame takes 20 frames, about 0.33 seconds at 60 frames a second,
    // which the default bounds raise to 0.5.
    const float seconds = frames * Time::Delta();
    if (seconds > 0) {
        StartSnap(std::max(std::min(seconds, m_MaxSpringTime), m_MinSpringTime));
    } else {
        // The page is already in place or the frame's delta is zero; the content is put right
        // without an onScrollEnd.
        Settle();
    }
}

void HorizontalSnapScrollView::StartSnap(float seconds) {
    const float from = ContentX();
    const float to = TargetX();
    // Pages that pass through the view are shown before the tween starts, or they would slide by
    // hidden.
    for (int i = 0; i < TotalItems(); ++i) {
        SnapScrollItem& page = *m_Items[size_t(i)];
        IsSeenBetween(i, from, to) ? page.Show() : page.Hide();
    }
    _snap = Tweens::Float(*this, from, to, seconds, [this](float x) { SetContentX(x); })
                .OnStart([this] {
                    m_IsSnapping = true;
                    AnnounceMove();
                })
                .OnComplete([this] {
                    m_IsSnapping = false;
                    Settle();
                    onScrollEnd.Raise();
                });
}

void HorizontalSnapScrollView::Settle() {
    // The pages may have been collected again since the move began.
    if (FocusedItem() == nullptr) return;
    SetContentX(TargetX());
    for (int i = 0; i < TotalItems(); ++i) {
        SnapScrollItem& page = *m_Items[size_t(i)];
        i == m_FocusedItemIndex ? page.Show() : page.Hide();
    }
    m_PreviousItemIndex = m_FocusedItemIndex;

    // A finger that is still down takes a new grip here, or the content would leap back to where it had hold.
    if (m_IsDragging) {
        m_ScrollView->OnEndDrag(_lastDrag);
        m_ScrollView->OnBeginDrag(_lastDrag);
        _beginDragX = ContentX();
    }
}

void HorizontalSnapScrollView::AnnounceMove() {
    onScrollStart.Raise();
    for (const auto& page : m_Items) {
        if (page->GetNode().IsActive()) page->OnBeginDrag();
    }
}

// Whether any of the page is in the viewport while the content travels from one place to the other.
bool HorizontalSnapScrollView::IsSeenBetween(int index, float fromX, float toX) const {
    const float resting = RestingX(index);
    // The point of the way nearest to the resting place decides. With pages of 100 and a way from
    // 100 to 0, a page resting at -100 comes no closer than 100 and counts as unseen; the
    // tolerance keeps out a page that only touches the edge.
    const float closest = std::clamp(resting, std::min(fromX, toX), std::max(fromX, toX));
    return std::abs(resting - closest) < _pageWidth - kTolerance;
}

void HorizontalSnapScrollView::ShowPagesInView() {
    for (int i = 0; i < TotalItems(); ++i) {
        // Nothing is hidden while the content moves freely; StartSnap and Settle do that.
        if (IsSeenBetween(i, ContentX(), ContentX())) m_Items[size_t(i)]->Show();
    }
}

}  // namespace Quendel
