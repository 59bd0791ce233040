// Lays the active children of a canvas container out as a table: rows of at most `maxColumn` children, or columns of at
// most `maxRow`. Every child moves from where it stands, and the animation runs on the game's time.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "framework/ui/layout/arrangement.h"
#include "framework/ui/layout/i_aligned.h"

namespace Quendel {

enum class TableLayoutType : int32_t { Horizontal, Vertical };

class TableAlignmentUI : public Engine::Component, public IAligned {
public:
    enum class AlignmentVertical : int32_t { Top, Bottom, Center };
    enum class AlignmentHorizontal : int32_t { Left, Right, Center, CenterTop, CenterBot };

    TableLayoutType tableLayoutType = TableLayoutType::Horizontal;
    float tweenTime = 0.25f;
    // Re-maps the progress when it has two keys or more.
    Engine::Curve animCurve;
    float columnDistance = 0;
    float rowDistance = 0;
    // For a table of columns; 0 children a column counts as 1.
    AlignmentVertical verticalLayout = AlignmentVertical::Top;
    int maxRow = 0;
    // For a table of rows; 0 children a row counts as 1.
    AlignmentHorizontal horizontalLayout = AlignmentHorizontal::Left;
    int maxColumn = 0;
    // Rows count down from the top of the table.
    bool reverseY = true;
    // After placing, the container takes the children's extent, plus the bonus.
    bool m_AutoResizeContentX = false;
    bool m_AutoResizeContentY = false;
    Engine::Vec2 m_ContentSizeBonus{};
    std::vector<Engine::Ref<Engine::Node>> m_IgnoredObjects;

    // From the old places (0) to the new ones (1).
    float Lerp() const { return m_lerp; }
    // Between the first and the last column, and row, centres.
    float Width() const { return m_width; }
    float Height() const { return m_height; }

    void Align() override;
    void AlignByTweener(std::function<void()> onFinish) override;
    // Groups the children and measures the table.
    void Init();
    void AutoResizeContent();
    // What a designer sees at that progress: every child that far from the container's origin to its place.
    void Preview(float progress);

private:
    void RefreshPositions();
    Engine::Vec2 RowPlace(int group, int index, int count) const;
    Engine::Vec2 ColumnPlace(int group, int index, int count) const;
    bool Resizes() const { return m_AutoResizeContentX || m_AutoResizeContentY; }

    float m_width = 0;
    float m_height = 0;
    std::map<int, std::vector<Engine::Ref<Engine::Node>>> m_childrenGroup;
    Arrangement _arrangement{ArrangeSpace::Anchored};
    float m_lerp = 0;
    Engine::Tween _tween;
};

// The same table for any scene objects, by local position. Its animation moves the groups one after another, on
// unscaled time.
class TableAlignment : public Engine::Component, public IAligned {
public:
    // One list for both kinds of table: a table of rows reads Left, Right and Center, one of columns Top, Bottom and
    // Center.
    enum class AlignmentType : int32_t { Top, Bottom, Left, Right, Center };

    TableLayoutType tableLayoutType = TableLayoutType::Horizontal;
    AlignmentType alignmentType = AlignmentType::Top;
    float tweenTime = 0.25f;
    Engine::Curve animCurve;
    int maxRow = 0;
    int maxColumn = 0;
    float columnDistance = 0;
    float rowDistance = 0;

    float Width() const { return width; }
    float Height() const { return height; }

    void Init();
    void Align() override;
    void AlignByTweener(std::function<void()> onFinish) override;

private:
    // Null where the alignment does not suit the kind of table.
    std::optional<Engine::Vec2> PlaceOf(int group, int index, int count, bool animated) const;
    Engine::Task<> AlignGroups(std::function<void()> onFinish);

    float width = 0;
    float height = 0;
    std::map<int, std::vector<Engine::Ref<Engine::Node>>> m_childrenGroup;
    // By group: a new animation stops only the group of the same index.
    std::map<int, Engine::Tween> _groupTweens;
};

}  // namespace Quendel
