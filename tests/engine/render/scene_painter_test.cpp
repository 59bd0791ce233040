#include "engine/render/scene_painter.h"

#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/parallel.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_sheet.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/text/world_text.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

// The quads and batches of a list, compared to the bit.
struct Listed {
    std::vector<Vertex> vertices;
    std::vector<DrawBatch> batches;

    bool operator==(const Listed& other) const {
        static_assert(sizeof(Vertex) == 32, "a vertex has no padding to compare");
        return batches == other.batches && vertices.size() == other.vertices.size() &&
               (vertices.empty() ||
                std::memcmp(vertices.data(), other.vertices.data(), std::span(vertices).size_bytes()) == 0);
    }
};

struct ListingDevice : GraphicsDevice {
    void Upload(glm::ivec2, const Bitmap&) override {}
    void Draw(const RenderFrame& frame) override {
        listed = {{frame.vertices.begin(), frame.vertices.end()}, {frame.batches.begin(), frame.batches.end()}};
    }
    Bitmap ReadSurface() override { return {}; }

    Listed listed;
};

// Draws alone as a sprite renderer does, and fails when told to.
struct Marker final : Drawable {
    void Draw(DrawList& list) override {
        if (fails) throw std::runtime_error("the marker fails");
        list.AddSprite(Sprite::White(), {-4, -4, 8, 8}, {.tint = tint});
    }
    bool DrawsAlone() const override { return true; }

    Color tint;
    bool fails = false;
};

// Lists what its group draws into a list of its own, and then has the group drawn as it is.
struct Picture final : Component, GroupPicture {
    bool Show(DrawList& list, const std::function<void(DrawList&)>& draw) override {
        DrawList apart;
        apart.Begin(list.View(), list.PixelsPerWorldUnit());
        draw(apart);
        drawn.push_back({{apart.Vertices().begin(), apart.Vertices().end()}, {}});
        return false;
    }

    std::vector<Listed> drawn;
};

const std::vector<Sprite>& Art() {
    static const std::vector<Sprite> art = {
        Sprite::White(),
        Sprite::Create("plain", Bitmap(8, 8, {200, 120, 40, 255})),
        Sprite::Create("offset", Bitmap(40, 20, {40, 200, 90, 180}), {.pivot = {0.2f, 0.7f}, .pixelsPerUnit = 50}),
        Sprite::Create("framed", Bitmap(30, 30, {90, 90, 220, 255}), {.borders = {8, 8, 8, 8}}),
    };
    return art;
}

// Tiles of four units, for a tiled renderer that lists many quads.
Sprite Tile() {
    static const Sprite tile = Sprite::Create("tile", Bitmap(4, 4, {255, 255, 0, 255}), {.pixelsPerUnit = 1});
    return tile;
}

// Shown first in the middle of a run, when the parts cannot place it on the sheet.
Sprite LateArt() {
    static const Sprite late = Sprite::Create("late", Bitmap(12, 6, {10, 250, 250, 255}));
    return late;
}

// What a run of frames lists, and what it logs.
struct Played {
    std::vector<Listed> frames;
    std::vector<Listed> pictured;
    int failures = 0;
};

// Builds a scene from the seed and plays frames of changes to it, in parts or one drawable at a time. The random
// choices do not depend on the way, so both ways build and change the very same scene.
Played Play(uint32_t seed, bool inParts) {
    constexpr int kFrames = 6;
    Parallel::SetThreads(inParts ? 4 : 1);
    ScenePainter::SetSplitFrom(inParts ? 2 : 0);
    TextureSheet::Shared().Clear();
    const Testing::LogCapture log;
    std::mt19937 random(seed);
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };

    Node& root = Node::Create("Scene");
    root.SetLocalPosition(270, 480);
    // Parents that move, turn and scale, so that many nodes below them are stale at once.
    std::vector<Node*> parents{&root};
    for (int i = 0; i < 4; ++i) {
        Node& holder = parents[pick(parents.size())]->AddChild("Holder");
        holder.SetLocalPosition(between(-50, 50), between(-50, 50));
        if (chance(0.5)) holder.SetLocalAngle(between(-30, 30));
        parents.push_back(&holder);
    }
    auto& picture = root.AddChild("Group").Add<SortingGroup>().GetNode().Add<Picture>();
    parents.push_back(&picture.GetNode());
    // Masks that reach the first order of the default layer, one an upright rectangle and one a turned sprite.
    for (const bool shaped : {false, true}) {
        Node& node = root.AddChild("Mask");
        node.SetLocalPosition(between(-100, 100), between(-200, 200));
        if (shaped) node.SetLocalAngle(between(10, 80));
        auto& mask = node.Add<SpriteMask>();
        if (shaped) mask.SetSprite(Art()[3]);
        mask.SetSize({between(100, 300), between(100, 300)});
        mask.SetRange({SortingLayer::Default, 0}, {SortingLayer::Default, 1});
    }

    std::vector<Node*> items;
    std::vector<SpriteRenderer*> renderers;
    std::vector<Marker*> markers;
    const auto addRenderer = [&](Node& node) -> SpriteRenderer& {
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.SetSprite(Art()[pick(Art().size())]);
        if (chance(0.5)) renderer.SetSize({between(5, 60), between(5, 60)});
        renderer.SetColor({between(0, 1), between(0, 1), between(0, 1), chance(0.05) ? 0 : between(0.2f, 1)});
        if (chance(0.1)) renderer.SetGrey(between(0, 1));
        renderer.SetAdditive(chance(0.1));
        renderer.SetFlipX(chance(0.1));
        renderer.SetFlipY(chance(0.1));
        if (chance(0.1)) renderer.SetDrawMode(SpriteDrawMode::Sliced);
        if (chance(0.1)) renderer.SetSortingOrder(int(pick(3)));
        renderers.push_back(&renderer);
        return renderer;
    };
    const size_t count = 200 + pick(300);
    for (size_t i = 0; i < count; ++i) {
        Node& node = parents[pick(parents.size())]->AddChild("Item");
        items.push_back(&node);
        // Some lie outside the view, and draw nothing.
        node.SetLocalPosition(between(-350, 350), between(-600, 600));
        if (chance(0.2)) node.SetLocalAngle(between(0, 360));
        if (chance(0.1)) node.SetLocalScale(Vec3(between(-2, 2), between(0, 2), 1));
        if (chance(0.02)) node.SetLocalScale(0);
        const float kind = between(0, 1);
        if (kind < 0.01f) {
            node.Add<WorldText>().SetText("Label");
        } else if (kind < 0.05f) {
            auto& marker = node.Add<Marker>();
            marker.tint = {between(0, 1), 0, 1, 1};
            markers.push_back(&marker);
        } else {
            SpriteRenderer& renderer = addRenderer(node);
            if (chance(0.05)) addRenderer(node);
            if (chance(0.05)) {
                renderer.SetSortingOrder(1);
                renderer.SetMaskInteraction(chance(0.5) ? MaskInteraction::VisibleInsideMask
                                                        : MaskInteraction::VisibleOutsideMask);
            }
        }
    }
    // Two of ten thousand quads each, which fill a batch and start the next, within a part or where two join.
    for (int i = 0; i < 2; ++i) {
        Node& node = root.AddChild("Floor");
        node.SetLocalPosition(between(-100, 100), between(-100, 100));
        auto& floor = node.Add<SpriteRenderer>();
        floor.SetSprite(Tile());
        floor.SetDrawMode(SpriteDrawMode::Tiled);
        floor.SetSize({400, 400});
        floor.SetColor(Color::White().WithAlpha(0.5f));
    }

    Played played;
    ListingDevice device;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (Node* item : items) {
            if (chance(0.3)) item->SetLocalPosition(between(-350, 350), between(-600, 600));
            if (chance(0.05)) item->SetLocalAngle(between(0, 360));
            if (chance(0.03)) item->SetLocalScale(between(0.5f, 2));
        }
        // Last, as placing a child works out its parent: these are stale when the frame is built.
        for (size_t i = 1; i < parents.size(); ++i) {
            if (chance(0.5)) parents[i]->SetLocalPosition(between(-50, 50), between(-50, 50));
            if (chance(0.2)) parents[i]->SetLocalAngle(between(-30, 30));
        }
        for (SpriteRenderer* renderer : renderers) {
            if (chance(0.05)) renderer->SetColor({between(0, 1), between(0, 1), between(0, 1), 1});
            if (frame == 2 && chance(0.05)) renderer->SetSprite(LateArt());
        }
        for (Marker* marker : markers) {
            marker->fails = frame == 3 && (marker == markers.front() || chance(0.2));
        }
        Renderer::BuildFrame();
        Renderer::Submit(device);
        played.frames.push_back(device.listed);
    }
    played.pictured = picture.drawn;
    played.failures = log.Count("the marker fails");
    root.DestroyNow();
    Parallel::SetThreads(0);
    ScenePainter::SetSplitFrom(0);
    return played;
}

// Drawn in parts on several threads, a frame lists just what it lists drawn one drawable at a time, whatever the
// scene holds and however it changes from frame to frame; so what is compared with the next frame is the same too.
TEST(ScenePainter, ARunDrawnInPartsListsWhatItListsDrawnOneByOne) {
    Screen::SetWindowSize({540, 960});
    for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        const uint64_t splitBefore = ScenePainter::RunsDrawnInParts();
        const Played oneByOne = Play(seed, false);
        EXPECT_EQ(ScenePainter::RunsDrawnInParts(), splitBefore);
        const Played inParts = Play(seed, true);
        EXPECT_GT(ScenePainter::RunsDrawnInParts(), splitBefore);

        ASSERT_EQ(inParts.frames.size(), oneByOne.frames.size());
        for (size_t frame = 0; frame < inParts.frames.size(); ++frame) {
            EXPECT_FALSE(oneByOne.frames[frame].vertices.empty());
            EXPECT_TRUE(inParts.frames[frame] == oneByOne.frames[frame]) << "frame " << frame;
        }
        EXPECT_TRUE(inParts.pictured == oneByOne.pictured);
        EXPECT_GT(oneByOne.failures, 0);
        EXPECT_EQ(inParts.failures, oneByOne.failures);
    }
}

}  // namespace
}  // namespace Engine
