#include "game/level/tutorial/tutorial_view.h"

#include "game/kit/kit.h"

namespace Game::TutorialView {

using namespace Engine;

namespace {

constexpr Color kShade = Kit::Palette::kDimmer.WithAlpha(0.7f);
// Clear of the orders that items take when they are lifted.
constexpr int kForegroundOrder = 10000;

}  // namespace

Node& Dimmer(Node& parent, int sortingOrder) {
    Node& canvas = Kit::MakeScreenCanvas(parent.AddChild("Dimmer"), {SortingLayer::Tutorial, sortingOrder});
    Kit::Backdrop(canvas, "Shade", kShade);
    return canvas;
}

Node& Foreground(Node& parent) {
    return Kit::MakeScreenCanvas(parent.AddChild("Foreground"), {SortingLayer::Tutorial, kForegroundOrder});
}

}  // namespace Game::TutorialView
