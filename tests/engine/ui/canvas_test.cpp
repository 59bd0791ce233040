/*
 * Builds small node trees under the root canvas and checks what Renderer::BuildFrame makes of
 * them: which graphics are drawn, in what order, how faded or clipped, and in how many batches. A
 * Probe placed on a node appends a Drawn record to the test's own log when the renderer asks it to
 * emit. Tests that need the finished draw list read it in a Renderer overlay instead. Both outlive
 * a single frame, so a log is cleared before the next frame is compared, and an overlay, which
 * captures locals by reference, is unset before the test returns. The later tests cover copying,
 * the list of readable texts and the typewriter.
 */
#include <functional>
#include <vector>

#include "canvas_fixture.h"
#include "engine/render/renderer.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/visible_texts.h"

namespace Engine {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using CanvasTest = CanvasFixture;

// What a probe saw during one emit. The defaults describe a graphic that nothing has faded, greyed
// or clipped, so an expectation such as Drawn{"Later"} also checks that nothing from a
// neighbouring branch leaked into it.
struct Drawn {
    std::string name;
    float alpha = 1;
    float grey = 0;
    bool visible = true;

    bool operator==(const Drawn&) const = default;
};

class Probe : public Graphic {
public:
    explicit Probe(std::vector<Drawn>& log) : _log(log) {}
    // Logs the paint as it arrives, with the effects of the ancestors already folded in, and adds
    // nothing to the list. A small rectangle stands in for the probe's shape when asking whether
    // the clip lets it be seen.
    void Emit(DrawList& list, const Paint& paint) override {
        _log.push_back({GetNode().Name(), paint.tint.a, paint.grey, list.IsVisible({0, 0, 1, 1})});
    }

private:
    // The vector belongs to the test and is shared by its probes, so the order of entries is the
    // order of drawing across nodes.
    std::vector<Drawn>& _log;
};

TEST_F(CanvasTest, CoversTheViewOfAnyCameraOnAnyScreen) {
    camera.designSize = {10, 16};
    camera.GetNode().SetPosition({3, -2, -10});
    // The reference screen is 1080 x 1920. A narrower window keeps the width: 540 x 1200 gives
    // 1080 wide and 1080 * 1200 / 540 = 2400 high. A wider one keeps the height: 1536 x 2048 gives
    // 1920 high and 1920 * 1536 / 2048 = 1440 wide.
    const std::pair<Vec2, Vec2> cases[] = {{{540, 1200}, {1080, 2400}}, {{1536, 2048}, {1440, 1920}}};
    for (const auto& [window, canvasSize] : cases) {
        Screen::SetWindowSize(window);
        RunFrames();
        EXPECT_LT(glm::distance(root.Size(), canvasSize), 0.01f);
        // Corners 0 and 2 are opposite ones, the minimum and the maximum, so the two checks
        // together pin the whole rectangle even though the camera is off the origin.
        EXPECT_LT(glm::distance(Vec2(root.WorldCorners()[0]), camera.View().Min()), 0.001f);
        EXPECT_LT(glm::distance(Vec2(root.WorldCorners()[2]), camera.View().Max()), 0.001f);
    }
}

TEST_F(CanvasTest, ALiftedCanvasLeavesItsOrderAndClipButKeepsItsGroups) {
    std::vector<Drawn> log;
    Node& panel = root.AddChild("Panel");
    panel.SetSizeDelta(Vec2(100));
    panel.Add<CanvasGroup>().SetAlpha(0.5f);
    panel.Add<GreyEffect>().LoadPreset("Grayscale");
    panel.Add<RectClip>();
    Node& outside = panel.AddChild("Outside");
    // The panel reaches 50 units from its middle, so a node at 300 lies beyond its clip.
    outside.SetAnchoredPosition({300, 0});
    outside.Add<Probe>(log).SetAlpha(0.5f);
    Canvas& nested = outside.Add<Canvas>();
    // The layer has no effect until sorting is overridden: the first frame still draws this node
    // in tree order.
    nested.SetSortingLayer(SortingLayer::Tutorial);
    root.AddChild("Later").Add<Probe>(log);

    Renderer::BuildFrame();
    // Alpha is the group's 0.5 times the probe's own 0.5. Grey comes down from the panel's effect.
    EXPECT_THAT(log, ElementsAre(Drawn{"Outside", 0.25f, 1, false}, Drawn{"Later"}));
    log.clear();
    nested.SetOverrideSorting(true);
    Renderer::BuildFrame();
    // Lifted, the node is drawn after "Later" and escapes the clip, while alpha and grey stay as
    // they were.
    EXPECT_THAT(log, ElementsAre(Drawn{"Later"}, Drawn{"Outside", 0.25f, 1, true}));
}

TEST_F(CanvasTest, AWalkKeptFromFrameToFrameFollowsEveryChangeFarDownTheTree) {
    std::vector<Drawn> log;
    // Clears the log before building, so the names returned belong to one frame.
    const auto drawn = [&] {
        log.clear();
        Renderer::BuildFrame();
        std::vector<std::string> names;
        for (const Drawn& each : log) {
            names.push_back(each.name);
        }
        return names;
    };
    Node& deep = root.AddChild("A").AddChild("B").AddChild("C");
    deep.Add<Probe>(log);
    Node& leaf = deep.AddChild("Leaf");
    Probe& leafProbe = leaf.Add<Probe>(log);
    root.AddChild("Last").Add<Probe>(log);
    EXPECT_THAT(drawn(), ElementsAre("C", "Leaf", "Last"));

    // The steps run in order on the same tree and each expectation builds on the ones before it,
    // so a step can't be moved or dropped alone. A frame is drawn after each step, which gives a
    // walk kept from the last frame the chance to be stale. The last two expect an unchanged
    // order: Leaf is already the last child of the root, whether its canvas sorts for itself or is
    // switched off.
    const std::pair<std::function<void()>, std::vector<std::string>> changes[] = {
        {[&] { leafProbe.SetEnabled(false); }, {"C", "Last"}},
        {[&] { leafProbe.SetEnabled(true); }, {"C", "Leaf", "Last"}},
        {[&] { deep.Parent()->SetActive(false); }, {"Last"}},
        {[&] { deep.Parent()->SetActive(true); }, {"C", "Leaf", "Last"}},
        {[&] { deep.AddChild("New").Add<Probe>(log); }, {"C", "Leaf", "New", "Last"}},
        {[&] { leaf.SetAsLastSibling(); }, {"C", "New", "Leaf", "Last"}},
        {[&] { deep.FindChild("New")->DestroyNow(); }, {"C", "Leaf", "Last"}},
        {[&] { leaf.SetParent(&root); }, {"C", "Last", "Leaf"}},
        {[&] { leaf.Add<Canvas>().SetOverrideSorting(true); }, {"C", "Last", "Leaf"}},
        {[&] { leaf.Get<Canvas>()->SetEnabled(false); }, {"C", "Last", "Leaf"}},
    };
    for (const auto& [change, expected] : changes) {
        change();
        EXPECT_EQ(drawn(), expected);
    }
}

TEST_F(CanvasTest, AShineCostsDrawCallsOnlyWhileItSweeps) {
    auto& shine = Box(root, "Card", Vec2(300)).Add<ShineEffect>();
    shine.wrapMode = ShineEffect::WrapMode::Once;
    RunSeconds(shine.duration / 2);
    EXPECT_GT(Renderer::BuildFrame(), 1);
    // One and a half durations have now passed, so a shine that runs once is over and the card is
    // back to a single batch.
    RunSeconds(shine.duration);
    EXPECT_EQ(Renderer::BuildFrame(), 1);
}

TEST_F(CanvasTest, AShineOnANodeOfItsOwnSweepsOverAnotherNodesGraphicWhereThatIs) {
    Node& card = Box(root, "Card", {300, 100}, {-200, 300});
    card.SetLocalScale(1.5f);
    Node& beside = root.AddChild("Shine");
    auto& shine = beside.Add<ShineEffect>();
    shine.wrapMode = ShineEffect::WrapMode::Once;
    shine.shape = *card.Get<Image>();
    // Drawn after the shine, where its own node is.
    Box(beside, "Child", Vec2(10));
    // Each batch's quads' bounds.
    std::vector<Rect> batches;
    Renderer::SetOverlay([&](DrawList& list) {
        batches.clear();
        for (const DrawBatch& batch : list.Batches()) {
            // The bounds grow from a fresh Rect, which has to count as empty in the union. If it
            // counted as a point at the origin, the comparison of the mask with the card would
            // fail.
            Rect& bounds = batches.emplace_back();
            for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                // A quad is four consecutive vertices, so quad n starts at vertex 4n.
                bounds = bounds.Union(BoundsOf(list.Vertices().subspan(quad * 4, 4)));
            }
        }
    });
    const auto corners = card.WorldCorners();
    const Rect cardRect = Rect::FromMinMax(Vec2(corners[0]), Vec2(corners[2]));
    RunSeconds(shine.duration / 2);
    // The card, its shape as a mask, the band and the child.
    ASSERT_EQ(Renderer::BuildFrame(), 4);
    // Batches are in drawing order, and the fatal assertion above guarantees that indexes 1 to 3
    // exist.
    const Rect mask = batches[1];
    const Rect band = batches[2];
    EXPECT_LT(glm::distance(mask.Min(), cardRect.Min()) + glm::distance(mask.Max(), cardRect.Max()), 0.01f);
    // The band runs from the card's foot to its top, with its middle over the card.
    EXPECT_NEAR(band.y, cardRect.y, 0.01f);
    EXPECT_NEAR(band.Max().y, cardRect.Max().y, 0.01f);
    EXPECT_TRUE(cardRect.Contains(band.Center()));
    // The child stays at its own node's place: the shine borrows the card's position for its mask
    // and band alone.
    EXPECT_LT(glm::distance(batches[3].Center(), Vec2(beside.Position())), 0.01f);

    // With the card hidden the shine has nothing to sweep over, and the child is the one batch
    // left. Shown again, the card gets the rest of the sweep, as no time has passed in between.
    card.SetActive(false);
    EXPECT_EQ(Renderer::BuildFrame(), 1);
    card.SetActive(true);
    EXPECT_GT(Renderer::BuildFrame(), 1);
    RunSeconds(shine.duration);
    // The sweep is over, and the card and the child share one batch.
    EXPECT_EQ(Renderer::BuildFrame(), 1);

    // Once the card is gone it sweeps over nothing, not over a graphic of its own node's.
    beside.Add<Image>();
    beside.SetSizeDelta(Vec2(50));
    card.DestroyNow();
    shine.Restart();
    RunSeconds(shine.duration / 2);
    EXPECT_EQ(Renderer::BuildFrame(), 1);
    // The overlay writes to a local vector, so it must go before that vector does.
    Renderer::SetOverlay(nullptr);
}

TEST_F(CanvasTest, AnOpaqueBackdropOverTheScreenLeavesOutWhatLiesBelowItUnlessItCanBeSeenThrough) {
    Box(root, "Below", Vec2(300));
    Image& backdrop = *Box(root, "Backdrop", {1200, 2000}).Get<Image>();
    backdrop.SetOpaque(true);
    Box(root, "Above", Vec2(100));
    size_t quads = 0;
    Renderer::SetOverlay([&](DrawList& list) { quads = list.Vertices().size() / 4; });
    const struct {
        float alpha;
        Vec2 size;
        size_t quads;
    } cases[] = {{1, {1200, 2000}, 2}, {0.9f, {1200, 2000}, 3}, {1, {1080, 1900}, 3}};
    for (const auto& test : cases) {
        backdrop.SetAlpha(test.alpha);
        backdrop.GetNode().SetSizeDelta(test.size);
        Renderer::BuildFrame();
        EXPECT_EQ(quads, test.quads) << test.alpha << " " << test.size.y;
    }
    Renderer::SetOverlay({});
}

TEST_F(CanvasTest, ACopyShowsWhatItsOriginalShows) {
    const Prefab prefab("Chip", [](Node& node) {
        node.AddChild("Count").Add<Label>("0");
        node.Add<Image>();
    });
    Node& original = prefab.Instantiate(&root);
    // These values are set on the instance after the prefab has built it, so a copy made by
    // running the prefab again would lack them.
    original.Get<Image>()->SetFillAmount(0.25f);
    original.GetInChildren<Label>()->SetText("x3");
    original.GetInChildren<Label>()->SetColor(Color::Red().WithAlpha(0.5f));

    Node& copy = Instantiate(original, &root);
    EXPECT_EQ(copy.Get<Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(copy.GetInChildren<Label>()->Text(), "x3");
    EXPECT_EQ(copy.GetInChildren<Label>()->GetColor(), Color::Red().WithAlpha(0.5f));
    // The style holds the colour without the fade, which is why it equals plain red while GetColor
    // has half alpha.
    EXPECT_EQ(copy.GetInChildren<Label>()->Style().color, Color::Red());
}

TEST_F(CanvasTest, ListsOnlyTheTextsThatCanBeRead) {
    const auto label = [](Node& parent, std::string_view text) -> Node& {
        return parent.AddChild("Label").Add<Label>(text).GetNode();
    };
    // One label is readable, and its tags are not part of the listed text. The others each fail
    // for one reason: inactive, in a group with zero alpha, scaled to nothing, 2000 units off a
    // screen that reaches 540, or 200 units up in a clip that reaches 50.
    label(root, "<color=red>Shown</color>");
    label(root, "Off").SetActive(false);
    label(root, "Faded").Add<CanvasGroup>().SetAlpha(0);
    label(root, "Tiny").SetLocalScale(0);
    label(root, "Away").SetAnchoredPosition({2000, 0});
    Node& window = Box(root, "Window", Vec2(100));
    window.Add<RectClip>();
    label(window, "Clipped").SetAnchoredPosition({0, 200});
    EXPECT_THAT(VisibleTexts(), ElementsAre("Shown"));
}

TEST_F(CanvasTest, ATypewriterCountsCharactersAndNotTags) {
    auto& label = root.AddChild("Word").Add<Label>("<color=red>Héllo</color>");
    auto& typewriter = label.GetNode().Add<Typewriter>();
    typewriter.charactersPerSecond = 10;
    typewriter.Restart();
    // At 10 characters a second, 0.25 seconds shows 2 whole characters, "Hé", although é takes two
    // bytes in UTF-8.
    RunSeconds(0.25);
    EXPECT_EQ(label.VisibleCharacters(), 2);
    // After 0.55 seconds in all, the five letters are out. The label then holds the value for all
    // characters and not the count 5.
    RunSeconds(0.3);
    EXPECT_FALSE(typewriter.IsTyping());
    EXPECT_EQ(label.VisibleCharacters(), TextBlock::kAllCharacters);
}

}  // namespace
}  // namespace Engine
