// A 1080 x 1920 screen with a camera and a root canvas, where a canvas unit is a pixel.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/pointer.h"

namespace Testing {

class CanvasFixture : public ::testing::Test {
protected:
    static constexpr Engine::Vec2 kMiddle{540, 960};

    CanvasFixture() {
        Engine::Screen::SetWindowSize(Engine::Screen::kReferenceSize);
        root.Add<Engine::Canvas>();
    }
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    // A child with an image, so that it is seen and stops the pointer.
    static Engine::Node& Box(Engine::Node& parent, std::string name, Engine::Vec2 size, Engine::Vec2 position = {}) {
        Engine::Node& node = parent.AddChild(std::move(name));
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(position);
        node.Add<Engine::Image>();
        return node;
    }

    Engine::Camera& camera = Engine::Node::Create("Camera").Add<Engine::Camera>();
    Engine::Node& root = Engine::Node::Create("Canvas");
};

}  // namespace Testing
