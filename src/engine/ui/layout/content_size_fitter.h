// Sizes its node, about its pivot, to what the node's label, image or layout group asks for.
#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public LayoutController {
public:
    explicit ContentSizeFitter(FitMode horizontal = FitMode::Unconstrained, FitMode vertical = FitMode::Unconstrained)
        : horizontalFit(horizontal), verticalFit(vertical) {}

    FitMode horizontalFit;
    FitMode verticalFit;

    void Fit(Axis axis) override;
};

}  // namespace Engine
