/*
 * Deals a container's active children into rows or columns and moves them to their places, for
 * canvas nodes and for plain scene nodes. Both components start with Init, which fills a map from
 * group index to children and measures the table; the place functions work from that measure, so
 * Init has to come first. TableAlignmentUI collects its moves in one Arrangement that a single
 * tween drives. TableAlignment writes positions directly, or runs a coroutine that animates one
 * group after another.
 */
#include "framework/ui/layout/table_alignment_ui.h"

#include <algorithm>
#include <memory>

#include "engine/task/wait.h"
#include "engine/tween/tweens.h"

namespace Quendel {

using namespace Engine;

namespace {

// Deals the children out in groups of `size`, in order. Gives the number of groups.
int Group(const std::vector<Ref<Node>>& children, int size, std::map<int, std::vector<Ref<Node>>>& groups) {
    // Seven children in groups of 3 give the keys 0, 1 and 2 with 3, 3 and 1 children. The keys
    // run from 0 without gaps, so they serve as row or column numbers. `size` must not be 0, hence
    // AtLeastOne at the calls.
    groups.clear();
    for (size_t i = 0; i < children.size(); ++i) {
        groups[int(i) / size].push_back(children[i]);
    }
    return int(groups.size());
}

// Writes the 1 back into the setting itself, because later code reads maxRow and maxColumn again,
// as divisors or as the length of a full column.
int AtLeastOne(int& count) {
    if (count == 0) count = 1;
    return count;
}

}  // namespace

void TableAlignmentUI::Init() {
    const auto children = Arrangement::ActiveChildren(GetNode(), m_IgnoredObjects);
    m_width = m_height = 0;
    if (tableLayoutType == TableLayoutType::Horizontal) {
        const int rows = Group(children, AtLeastOne(maxColumn), m_childrenGroup);
        // Three rows 100 apart measure 200, from first centre to last. With no children, the max
        // gives 0 instead of minus one distance.
        m_height = rowDistance * float(std::max(rows - 1, 0));
    } else {
        const int columns = Group(children, AtLeastOne(maxRow), m_childrenGroup);
        m_width = columnDistance * float(std::max(columns - 1, 0));
    }
}

Vec2 TableAlignmentUI::RowPlace(int group, int index, int count) const {
    // For three rows 100 apart, reverseY gives 200, 100 and 0, so group 0 comes out highest. Left,
    // Right and Center then take off half the height, which leaves 100, 0 and -100.
    const float y = reverseY ? m_height - rowDistance * float(group) : rowDistance * float(group);
    const float c = columnDistance;
    const float centred = c * float(index) - c * float(count - 1) / 2;
    switch (horizontalLayout) {
        case AlignmentHorizontal::Left: return {c * float(index), y - m_height / 2};
        case AlignmentHorizontal::Right: return {c * float(index - (count - 1)), y - m_height / 2};
        case AlignmentHorizontal::Center: return {centred, y - m_height / 2};
        case AlignmentHorizontal::CenterTop: return {centred, y - m_height};
        case AlignmentHorizontal::CenterBot: return {centred, y + m_height - rowDistance};
    }
    return {};
}

Vec2 TableAlignmentUI::ColumnPlace(int group, int index, int count) const {
    const float x = columnDistance * float(group) - m_width / 2;
    const float r = rowDistance;
    switch (verticalLayout) {
        case AlignmentVertical::Top: return {x, r * float(index)};
        case AlignmentVertical::Bottom: return {x, r * float(index - (count - 1))};
        case AlignmentVertical::Center: {
            // A shorter last column starts level with the full ones.
            const bool lastOfSeveral = m_childrenGroup.size() >= 2 && group == m_childrenGroup.rbegin()->first;
            return {x, r * float(index) - r * float((lastOfSeveral ? maxRow : count) - 1) / 2};
        }
    }
    return {};
}

void TableAlignmentUI::RefreshPositions() {
    _arrangement.Clear();
    for (const auto& [group, children] : m_childrenGroup) {
        const int count = int(children.size());
        for (int i = 0; i < count; ++i) {
            const Vec2 to = tableLayoutType == TableLayoutType::Horizontal ? RowPlace(group, i, count)
                                                                           : ColumnPlace(group, i, count);
            _arrangement.Add(*children[size_t(i)], to);
        }
    }
}

void TableAlignmentUI::Align() {
    Init();
    RefreshPositions();
    _arrangement.Place(1);
    if (Resizes()) AutoResizeContent();
}

void TableAlignmentUI::AlignByTweener(std::function<void()> onFinish) {
    Init();
    RefreshPositions();
    m_lerp = 0;
    // The old tween's callbacks work on the same _arrangement, which now holds the new moves, so
    // it must stop before another starts.
    _tween.Kill();
    _tween = Tweens::Float(*this, 0, 1, tweenTime, [this](float progress) {
                 m_lerp = progress;
                 _arrangement.Place(Arrangement::Remap(animCurve, progress));
                 if (Resizes()) AutoResizeContent();
             }).OnStart([this] {
                   _arrangement.Tell(&ITweenItem::OnTweenStart);
               }).OnComplete([this, onFinish = std::move(onFinish)] {
        // The items are told and the container is sized before onFinish, so the caller finds the
        // table complete.
        _arrangement.Tell(&ITweenItem::OnTweenFinish);
        if (Resizes()) AutoResizeContent();
        if (onFinish) onFinish();
    });
}

void TableAlignmentUI::Preview(float progress) {
    Init();
    m_lerp = progress;
    const float p = Arrangement::Remap(animCurve, progress);
    for (const auto& [group, children] : m_childrenGroup) {
        const int count = int(children.size());
        for (int i = 0; i < count; ++i) {
            const Vec2 to = tableLayoutType == TableLayoutType::Horizontal ? RowPlace(group, i, count)
                                                                           : ColumnPlace(group, i, count);
            // Scales the place itself, so the result does not depend on where the child stood:
            // (200, -100) at half way gives (100, -50).
            children[size_t(i)]->SetAnchoredPosition(to * p);
        }
    }
    if (Resizes()) AutoResizeContent();
}

void TableAlignmentUI::AutoResizeContent() {
    // The bounds start at 0, so the extent always takes in the container's origin.
    Vec2 low(0);
    Vec2 high(0);
    for (const auto& [group, children] : m_childrenGroup) {
        for (const Ref<Node>& child : children) {
            if (!child) continue;
            const Vec2 place(child->LocalPosition());
            const Vec2 size = child->Size();
            // The pivot splits the size around the position: a child 100 wide with pivot 0.5 at x
            // 200 covers 150 to 250. As the bounds start at 0, the extent is then 250, not 100.
            low = glm::min(low, place - size * child->Pivot());
            high = glm::max(high, place + size * (Vec2(1) - child->Pivot()));
        }
    }
    const Vec2 extent = high - low + m_ContentSizeBonus;
    const Vec2 size = GetNode().Size();
    GetNode().SetSize({m_AutoResizeContentX ? extent.x : size.x, m_AutoResizeContentY ? extent.y : size.y});
}

void TableAlignment::Init() {
    const auto children = Arrangement::ActiveChildren(GetNode());
    const int n = int(children.size());
    int rows = 0;
    int columns = 0;
    if (tableLayoutType == TableLayoutType::Horizontal) {
        Group(children, AtLeastOne(maxColumn), m_childrenGroup);
        rows = (n + maxColumn - 1) / maxColumn;
        // With no children `rows` is 0, and the check avoids dividing by it.
        columns = rows > 0 ? (n + rows - 1) / rows : 0;
    } else {
        Group(children, AtLeastOne(maxRow), m_childrenGroup);
        columns = (n + maxRow - 1) / maxRow;
        rows = columns > 0 ? (n + columns - 1) / columns : 0;
    }
    width = columnDistance * float(std::max(columns - 1, 0));
    height = rowDistance * float(std::max(rows - 1, 0));
}

std::optional<Vec2> TableAlignment::PlaceOf(int group, int index, int count, bool animated) const {
    const float c = columnDistance;
    const float r = rowDistance;
    if (tableLayoutType == TableLayoutType::Horizontal) {
        const float y = r * float(group) - height / 2;
        switch (alignmentType) {
            case AlignmentType::Left: return Vec2{c * float(index), y};
            case AlignmentType::Right: return Vec2{c * float(index - (count - 1)), y};
            case AlignmentType::Center: return Vec2{c * float(index) - c * float(count - 1) / 2, y};
            default: return std::nullopt;
        }
    }
    const float x = c * float(group) - width / 2;
    const float fromFirst = r * float(index);
    const float fromLast = r * float(index - (count - 1));
    switch (alignmentType) {
        // The two ways of arranging read Top and Bottom the other way round.
        case AlignmentType::Top: return Vec2{x, animated ? fromFirst : fromLast};
        case AlignmentType::Bottom: return Vec2{x, animated ? fromLast : fromFirst};
        case AlignmentType::Center: return Vec2{x, fromFirst - r * float(count - 1) / 2};
        default: return std::nullopt;
    }
}

void TableAlignment::Align() {
    Init();
    for (const auto& [group, children] : m_childrenGroup) {
        const int count = int(children.size());
        for (int i = 0; i < count; ++i) {
            const std::optional<Vec2> place = PlaceOf(group, i, count, false);
            // A child without a place stays where it stands; one that has a place also gets its
            // depth set to 0.
            if (place && children[size_t(i)]) children[size_t(i)]->SetLocalPosition(Vec3(*place, 0));
        }
    }
}

void TableAlignment::AlignByTweener(std::function<void()> onFinish) {
    Init();
    StartRoutine(AlignGroups(std::move(onFinish)));
}

Task<> TableAlignment::AlignGroups(std::function<void()> onFinish) {
    // The routine runs over many frames, and another Init would clear m_childrenGroup under the
    // loop, so it walks a copy.
    const auto groups = m_childrenGroup;
    const bool rows = tableLayoutType == TableLayoutType::Horizontal;
    for (const auto& [group, children] : groups) {
        Arrangement moves(rows ? ArrangeSpace::LocalFlat : ArrangeSpace::Local);
        const int count = int(children.size());
        for (int i = 0; i < count; ++i) {
            if (children[size_t(i)]) {
                // Unlike in Align, a child without a place goes to the origin here.
                moves.Add(*children[size_t(i)], PlaceOf(group, i, count, true).value_or(Vec2(0)));
            }
        }
        // The wait below ends both when the tween completes and when it is killed; the flag tells
        // the two apart. It is shared because the tween's callback holds it too.
        auto finished = std::make_shared<bool>(false);
        Tween& tween = _groupTweens[group];
        // Stops an earlier animation of the same group, whose routine then ends at its own check
        // of the flag.
        tween.Kill();
        tween = Tweens::Float(*this, 0, 1, tweenTime,
                              [this, moves](float progress) {
                                  moves.Place(std::clamp(Arrangement::Remap(animCurve, progress), 0.0f, 1.0f));
                              })
                    .Unscaled()
                    .SetEase(Ease::InQuint)
                    .OnComplete([finished] { *finished = true; });
        // Waits on a copy of the handle, since a later animation may put another tween into the
        // map entry meanwhile.
        co_await Tween(tween);
        // A later animation stopped this group: the rest is its business.
        if (!*finished) co_return;
    }
    // Reached when all groups have arrived, or at once when there were none. An animation that was
    // stopped does not call it.
    if (onFinish) onFinish();
}

}  // namespace Quendel
