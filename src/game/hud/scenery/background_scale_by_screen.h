// These make the background on their node cover the screen. They act once, when they are created.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/screen.h"

namespace Game {

// Both sizes are in canvas units.
struct BackgroundFit {
    Engine::Vec2 imageSize;
    Engine::Vec2 referenceResolution = Engine::Screen::kReferenceSize;

    // The smallest factor at which the image covers a screen of that many pixels.
    float CoverScale(Engine::Vec2 screen) const;
};

// Sizes the rectangle, and lowers it on a wide screen.
class BackgroundScaleByScreen final : public Engine::Component {
public:
    explicit BackgroundScaleByScreen(BackgroundFit fit) : _fit(fit) {}

private:
    void OnCreate() override;

    BackgroundFit _fit;
};

// Scales an animated background, whose origin is at its foot, and keeps it centred.
class SkeletonBackgroundScaleByScreen final : public Engine::Component {
public:
    explicit SkeletonBackgroundScaleByScreen(BackgroundFit fit) : _fit(fit) {}

private:
    void OnCreate() override;

    BackgroundFit _fit;
};

}  // namespace Game
