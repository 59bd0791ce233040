// Fits rectangles of one canvas to the safe area, leaving room for a banner at the top or the bottom.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/ui/canvas.h"

namespace Quendel {

class ScreenSafeArea : public Engine::Component {
public:
    static Engine::Event<>& OnOffsetChanged();

    // A banner that is not placed in the safe area uses up the unsafe margin first.
    static void SetTopOffsetForBannerAd(float pBannerHeight, bool pPlaceInSafeArea = true);
    static void SetBottomOffsetForBannerAd(float pBannerHeight, bool pPlaceInSafeArea = true);
    void TestTopOffsetForBannerAd(int height) { SetTopOffsetForBannerAd(float(height)); }
    void TestBottomOffsetForBannerAd(int height) { SetBottomOffsetForBannerAd(float(height)); }

    // A canvas inside the root one, since that is always kept over the whole view.
    Engine::Ref<Engine::Canvas> canvas;
    std::vector<Engine::Ref<Engine::Node>> safeRects;
    // Let the rectangles reach that edge of the display.
    bool fullTop = false;
    bool fullBottom = false;

    void CheckSafeArea();
    void Validate() { CheckSafeArea(); }
    // Now, and again in the next frame.
    Engine::Task<> IEValidate();
    void Log() const;

protected:
    void OnEnable() override { CheckSafeArea(); }
    void OnStart() override;

private:
    static void SetOffset(float& offset, float bannerHeight, bool placeInSafeArea);
};

}  // namespace Quendel
