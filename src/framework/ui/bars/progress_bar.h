// A bar with optional value and rank labels. Set its fill directly, or set a value and a maximum and let it work out
// the fill and the text.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Quendel {

class ProgressBar : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imgBackground;
    Engine::Ref<Engine::Image> imgProgressValue;
    Engine::Ref<Engine::Label> txtValue;
    Engine::Ref<Engine::Label> txtRank;
    // Sets the fill's width, up to the background's less `mWidthOffset`, in place of its fill amount.
    bool fillByBarWidth = false;
    float mWidthOffset = 0;
    // What is seen of the smallest progress above 0, and of a full bar.
    float minFillRatio = 0;
    float maxFillRatio = 1;
    // The value label reads "3/10" unless one of these is set.
    bool isPercent = false;
    bool isTimeCountdown = false;

    virtual float FillAmount() const { return mFill; }
    virtual void SetFillAmount(float fill);
    // Writing an unchanged value or maximum does nothing. A negative maximum or rank hides its label.
    virtual float Value() const { return mValue; }
    virtual void SetValue(float value);
    virtual float Max() const { return mMax; }
    virtual void SetMax(float max);
    virtual int Rank() const { return m_rank; }
    virtual void SetRank(int rank);

    virtual void Active(bool pValue);
    Engine::Vec2 BarSize() const;
    // For builders: looks for the images and the value label that are not set.
    void Validate();

protected:
    virtual void FillBar(float pValue);
    virtual void SetProgressDisplay();
    virtual void SetRankDisplay();

private:
    float mFill = 0;
    float mValue = -1;
    float mMax = -1;
    int m_rank = -1;
};

}  // namespace Quendel
