/*
 * Checks the helpers that work on scene components: a pool of list rows, image sizing and filling,
 * sorting orders and colour conversions. The pool test is one long sequence in which each step
 * depends on the rows and order the earlier ones left. The others mostly compare single results,
 * and the fill check also runs simulated time.
 */
#include <gmock/gmock.h>

#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"
#include "framework/helpers/color_helper.h"
#include "framework/helpers/component_helper.h"
#include "framework/helpers/image_fitting.h"
#include "framework/helpers/list_pool.h"
#include "support/frames.h"

namespace Quendel {
namespace {

using namespace ComponentExtension;
using Engine::Image;
using Engine::Node;
using Engine::Vec2;

TEST(ListPool, GrowsFromItsFirstMemberAndReusesFreeOnes) {
    Node& list = Node::Create("List");
    Node& first = Engine::Prefab("Row", [](Node& row) { row.Add<Image>(); }).Instantiate(&list);
    Pool<Image> pool{first.Get<Image>()};
    // Row is still active and so counts as taken, which makes the pool create a copy. Its number
    // follows from the pool's size.
    EXPECT_EQ(Obtain(pool, &list).GetNode().Name(), "Row_2");
    EXPECT_EQ(Obtain(pool, &list).GetNode().Name(), "Row_3");
    // At the limit of 3 with no row free, the last row is handed out again instead of a fourth
    // being made.
    EXPECT_EQ(Obtain(pool, &list, 3).GetNode().Name(), "Row_3");

    pool[1]->GetNode().SetActive(false);
    EXPECT_EQ(Obtain(pool, &list, 3).GetNode().Name(), "Row_2");
    // A reused row moves to the end of the pool.
    EXPECT_EQ(pool.back()->GetNode().Name(), "Row_2");

    pool.back()->GetNode().DestroyNow();
    Free(pool);
    Prepare(pool, first, &list, 2, "big ROW");
    EXPECT_EQ(&Obtain(pool, *pool[0], &list).GetNode(), &first);
    // Of three rows the destroyed one is dropped, and Prepare adds two: 3 - 1 + 2 = 4.
    EXPECT_EQ(pool.size(), 4u);
    // Case is ignored when sorting; by character code "Row" would come before "big ROW".
    EXPECT_EQ(SortByName(pool).front()->GetNode().Name(), "big ROW");
    EXPECT_EQ(FindComponentInChildren<Image>(list, "Big", true), pool[2].Get());
    EXPECT_EQ(FindComponentInChildrenWithIndex<Image>(list, 4), nullptr);
}

TEST(ImageFitting, SizesFollowTheSprite) {
    auto& image = Node::Create("Icon").Add<Image>();
    // Without a sprite there is no ratio to follow, so the result is square.
    EXPECT_EQ(SketchByWidth(image, 200), Vec2(200, 200));
    image.SetSprite(Engine::Sprite::Create("wide", Engine::Bitmap(100, 50)));
    EXPECT_EQ(SketchByWidth(image, 200), Vec2(200, 100));
    // True caps the result at the sprite's own size; 200 high would otherwise mean 400 wide.
    EXPECT_EQ(SketchByHeight(image, 200, true), Vec2(100, 50));
    EXPECT_EQ(Sketch(image, {50, 50}, true), Vec2(50, 25));
    // Here each side is limited by itself, so 100 by 50 becomes 80 by 50 and the ratio is lost
    // until PerfectRatio restores it.
    EXPECT_EQ(SetNativeSize(image, {80, 80}), Vec2(80, 50));
    PerfectRatio(image);
    EXPECT_EQ(image.GetNode().Size(), Vec2(100, 50));

    image.SetFillAmount(0.2f);
    FillSmooth(image, 0, 100);
    // The later call takes over from the one heading for 0, and the fill ends on its target
    // exactly.
    FillSmooth(image, 0.3f, 2, 0.5f);
    Testing::RunSeconds(0.4);
    EXPECT_LT(image.FillAmount(), 0.3f);
    Testing::RunSeconds(0.5);
    EXPECT_EQ(image.FillAmount(), 0.3f);
}

TEST(ComponentHelper, RenumbersSortingOrdersDensely) {
    std::vector<Engine::SpriteRenderer*> renderers;
    for (const int order : {5, -3, 5, 9}) {
        renderers.push_back(&Node::Create("Sprite").Add<Engine::SpriteRenderer>());
        renderers.back()->SetSortingOrder(order);
    }
    ComponentHelper::ReorderSortingOfSpriteRenderers(renderers);
    std::vector<int> orders;
    std::ranges::transform(renderers, std::back_inserter(orders), &Engine::SpriteRenderer::SortingOrder);
    // Equal orders stay equal and gaps close: -3 becomes -1, both fives 0 and the nine 1. The list
    // itself keeps its sequence.
    EXPECT_THAT(orders, testing::ElementsAre(0, -1, 0, 1));
}

TEST(ColorHelper, TextsAndPackedForms) {
    EXPECT_EQ(ColorHelper::HexToColor("0xfddc5c80"), ColorHelper::LightGold.WithAlpha(128.0f / 255));
    EXPECT_THROW(ColorHelper::HexToColor("#FF80"), std::invalid_argument);
    EXPECT_THROW(ColorHelper::HexToColor("FF80zz"), std::invalid_argument);
    // Alpha is left out, and 0.5 * 255 = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ(ColorHelper::ToHex({1, 0.5f, 0, 0.2f}), "#FF8000");
    EXPECT_EQ(ColorHelper::ColorToInt(Engine::Color::White()), -1);
    // 255 fills just the lowest byte, which holds alpha, so the colour is opaque black. White sets
    // all 32 bits, which reads as -1 in a signed int.
    EXPECT_EQ(ColorHelper::IntToColor(255), Engine::Color::Black());
}

}  // namespace
}  // namespace Quendel
