/*
 * Turns a value and a maximum into a fill ratio and a label text. SetValue and SetMax store the
 * new number, pass the ratio through SetFillAmount to FillBar, then refresh the text with
 * SetProgressDisplay. Value and maximum may come in either order, since a value stored while the
 * maximum is not positive reaches the fill when SetMax runs.
 */
#include "framework/ui/bars/progress_bar.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "framework/data/time/time_helper.h"

namespace Quendel {

using namespace Engine;

void ProgressBar::SetFillAmount(float fill) {
    mFill = Clamp01(fill);
    // With ratios of 0.1 and 0.9, a fill of 0.25 is drawn as 0.3. Exactly 0 skips the range, so an
    // empty bar shows nothing.
    FillBar(mFill > 0 ? Lerp(minFillRatio, maxFillRatio, mFill) : 0);
}

void ProgressBar::SetValue(float value) {
    if (std::exchange(mValue, value) == value) return;
    if (mMax > 0) SetFillAmount(mValue / mMax);
    SetProgressDisplay();
}

void ProgressBar::SetMax(float max) {
    if (std::exchange(mMax, max) == max) return;
    SetFillAmount(mMax > 0 ? mValue / mMax : 0);
    SetProgressDisplay();
}

void ProgressBar::SetRank(int rank) {
    if (std::exchange(m_rank, rank) != rank) SetRankDisplay();
    // Runs for an unchanged rank too, so SetRank(-1) on a new bar still hides the label.
    if (txtRank) txtRank->SetEnabled(rank >= 0);
}

void ProgressBar::Active(bool pValue) {
    for (const Ref<Graphic> piece :
         std::initializer_list<Ref<Graphic>>{imgBackground, imgProgressValue, txtValue, txtRank}) {
        if (piece) piece->GetNode().SetActive(pValue);
    }
}

Vec2 ProgressBar::BarSize() const {
    return imgBackground->GetNode().Size() - Vec2(mWidthOffset, 0);
}

void ProgressBar::Validate() {
    const auto images = GetNode().GetAllInChildren<Image>();
    if ((!imgBackground || !imgProgressValue) && images.size() >= 2) {
        imgBackground = images[0];
        imgProgressValue = images[1];
    }
    if (!txtValue && imgProgressValue) txtValue = imgProgressValue->GetNode().GetInChildren<Label>();
}

void ProgressBar::FillBar(float pValue) {
    if (!fillByBarWidth) return imgProgressValue->SetFillAmount(pValue);
    Node& fill = imgProgressValue->GetNode();
    // A background 200 wide with an offset of 10 gives a fill 95 wide at 0.5.
    fill.SetSize({BarSize().x * pValue, fill.Size().y});
}

void ProgressBar::SetProgressDisplay() {
    if (!txtValue) return;
    txtValue->SetEnabled(mMax >= 0);
    if (isPercent) {
        if (mMax > 0) txtValue->SetText(Format("{0}%", RoundToInt(mValue / mMax * 100)));
    } else if (isTimeCountdown) {
        // Shows what is left: a maximum of 90 and a value of 30 format 60.
        if (mMax > 0) txtValue->SetText(TimeHelper::FormatHhMmSs(mMax - mValue, 3));
    } else if (mMax >= 0) {
        txtValue->SetText(Format("{0}/{1}", mValue, mMax));
    }
}

void ProgressBar::SetRankDisplay() {
    if (txtRank) txtRank->SetText(ToText(m_rank));
}

}  // namespace Quendel
