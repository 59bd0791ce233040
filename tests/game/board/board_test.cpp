/*
 * Plays small hand-made levels on the real board and checks how taps, boxes, cache places,
 * shelves, conveyors and boosters behave together, often in the middle of an animation. A test
 * starts a level, reaches the running board through GameDirector, and acts by clicking items
 * directly, tapping the screen or raising hub events. It then advances by a fixed time where the
 * moment matters, or waits for the board to settle where only the outcome does. Wins and losses
 * gather in the results list, and a failure in the engine's log fails the test as well.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/world_text.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "game/board/board_layout.h"
#include "game/board/boxes/box.h"
#include "game/board/boxes/box_animation.h"
#include "game/board/boxes/box_slot.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/boxes/preview_box.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/board/holes/cache_hole.h"
#include "game/board/items/golden_item.h"
#include "game/board/shelves/normal_moving_shelf.h"
#include "game/board/shelves/normal_shelf.h"
#include "game/board/shelves/single_moving_shelf.h"
#include "game/board/shelves/single_shelf.h"
#include "game/data/data_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "services/local/local_ad_mediation.h"
#include "services/registry.h"
#include "support/find_named.h"
#include "support/frames.h"
#include "support/level_play.h"
#include "support/pointer.h"

namespace Game {
namespace {

using namespace Testing;
using enum GameActionType;
using Engine::Vec3;

class Board : public LevelPlay {
protected:
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    // These three ask GameDirector on each call and keep nothing, so they also give the current
    // objects after a reload.
    static EntitiesManager& Entities() { return GameDirector::EntitiesManager(); }
    static BoxesContainer& Row() { return GameDirector::BoxesContainer(); }
    static CacheHoles& Cache() { return GameDirector::CacheHoles(); }

    // An item at the front whose kind no box in the row asks for; none if every one is wanted.
    static Engine::Ref<GoodsItem> FrontItemNoBoxWants() {
        std::vector<int32_t> wanted;
        for (const auto& box : Row().ActualPlayingBoxes())
            wanted.push_back(box->ID());
        // The list is held in a local because the iterator found in it is compared and read
        // afterwards.
        const ItemList front = Entities().FrontLayerItems();
        const auto stray =
            std::ranges::find_if(front, [&](const auto& item) { return std::ranges::count(wanted, item->ID()) == 0; });
        return stray != front.end() ? Engine::Ref<GoodsItem>(*stray) : Engine::Ref<GoodsItem>();
    }

    static ItemList FrontItemsOf(int32_t kind) {
        ItemList items;
        std::ranges::copy_if(Entities().FrontLayerItems(), std::back_inserter(items),
                             [kind](const auto& item) { return item->ID() == kind; });
        return items;
    }

    template <class T>
    static std::vector<Engine::Ref<T>> ShelvesOf() {
        // A shelf of a type derived from T counts too, so asking for MovingShelf gathers both
        // kinds of conveyor. Disposed shelves may still be in the list and are left out.
        std::vector<Engine::Ref<T>> shelves;
        for (const auto& shelf : Entities().Shelves()) {
            if (const auto typed = shelf.As<T>(); typed && !shelf->IsDisposed()) shelves.push_back(typed);
        }
        return shelves;
    }

    // The state alone is not enough: the item must also be drawn at order 3005, above one that
    // lies in the cache, which has order 3000 in the same layer.
    static bool IsFlying(const GoodsItem& item) {
        return item.State() == eScrewState::Moving &&
               item.Renderer().Sorting() == Engine::SortKey{Engine::SortingLayer::FlyingItems, 3005};
    }

    // Taps a front item of an open shelf, one that a box takes when there is one, and waits for the board.
    void PickOne() {
        ItemList items = Entities().FrontLayerItems();
        std::erase_if(items, [](const auto& item) { return item->Shelf()->IsLocked() || item->ID() < 1; });
        ASSERT_FALSE(items.empty());
        const auto wanted = std::ranges::find_if(items, &GoodsItem::IsMoveableToBox);
        (wanted != items.end() ? *wanted : items.front())->OnPointerClick({});
        // A failed ASSERT returns from this helper only, not from the test, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Settle());
    }

    // The first layer is the front one. Each number in a layer is the kind of an item, and 0
    // leaves the place empty.
    static CellInfo Cell(int x, int y, CellType type, ShelfMoveType moveType, std::vector<std::vector<int>> layers,
                         float speed = 0) {
        CellInfo cell{.posX = x, .posY = y, .cellType = int(type), .moveType = int(moveType), .speed = speed};
        for (auto& items : layers)
            cell.itemsLayer.push_back({std::move(items)});
        return cell;
    }

    // The boxes that stand in the row once the next box has run out stand around the middle, with no place kept
    // beside them for it.
    void PlayUntilThePreviewHasGoneAndExpectTheRowCentred() {
        const PreviewBox& preview = *FindNamed(Row().GetNode(), "Preview")->Get<PreviewBox>();
        // The preview stands kPreviewBoxX from the middle of the row, so taking that off its
        // position gives the middle without looking at the places.
        const float middle = preview.GetNode().Position().x - BoardLayout::kPreviewBoxX;
        ASSERT_TRUE(LetBotPlay([&] {
            return !preview.CurrentBox() && !preview.IsAnimating() &&
                   GameDirector::GameDifficultyManager().GetHoleNeed() < 1;
        }));
        Play(1);
        // The level must still be running, or the places would no longer show how the row stands
        // in play.
        ASSERT_TRUE(results.empty());
        float sum = 0;
        int shown = 0;
        for (const auto& slot : Row().Slots()) {
            // Places that are hidden keep a position but take no part in the centring, so they
            // would spoil the average.
            if (!slot->GetNode().IsActiveInHierarchy()) continue;
            sum += slot->GetNode().Position().x;
            ++shown;
        }
        ASSERT_GT(shown, 0);
        EXPECT_NEAR(sum / float(shown), middle, 0.01f);
    }

    // Three shelves of each of three kinds: more front items of a kind than its boxes can take.
    static LevelInfo ThreeOfEachKind() {
        return Shelves({{{1, 1, 1}},
                        {{1, 1, 1}},
                        {{1, 1, 1}},
                        {{2, 2, 2}},
                        {{2, 2, 2}},
                        {{2, 2, 2}},
                        {{3, 3, 3}},
                        {{3, 3, 3}},
                        {{3, 3, 3}}});
    }
};

TEST_F(Board, ATapFliesAtOnceIntoTheBoxAndTheOverflowIntoTheLeftmostCachePlace) {
    Start(ThreeOfEachKind());
    const int32_t kind = Row().ActualPlayingBoxes().front()->ID();
    // Several boxes of the row may ask for the same kind, so the free places of all of them count.
    int room = 0;
    for (const auto& box : Row().ActualPlayingBoxes())
        room += box->ID() == kind ? box->AvailableSlotCount() : 0;
    ItemList taps = FrontItemsOf(kind);
    ASSERT_GT(std::ssize(taps), room);
    // One tap more than there is room: with one box of three free places, four items are tapped
    // and the fourth has to go to the cache.
    taps.resize(size_t(room + 1));
    // Asked for before the taps, since a place that is taken is no longer free.
    CacheHole* place = Cache().GetFreeHole();

    for (const auto& item : taps)
        item->OnPointerClick({});
    // Answered within the same frame: every item is on its way, and its place is taken.
    for (const auto& item : taps)
        EXPECT_TRUE(IsFlying(*item));
    EXPECT_EQ(place->MovingItem(), taps.back().Get());
    const auto& cached = *taps.back();

    // The flight to the cache ends between 0.45 and 0.55 s after the tap; the items for the box
    // are checked again at 0.7 s.
    RunSeconds(0.45);
    EXPECT_EQ(cached.State(), eScrewState::Moving);
    RunSeconds(0.1);
    EXPECT_EQ(cached.State(), eScrewState::InCache);
    EXPECT_EQ(place->LinkingItem(), &cached);
    EXPECT_EQ(cached.Renderer().Sorting(), (Engine::SortKey{Engine::SortingLayer::FlyingItems, 3000}));
    // A box place takes the squash on top.
    EXPECT_EQ(taps.front()->State(), eScrewState::Moving);
    RunSeconds(0.15);
    for (size_t i = 0; i + 1 < taps.size(); ++i)
        EXPECT_EQ(taps[i]->State(), eScrewState::InBox);
}

TEST_F(Board, TheNextBoxSlidesInDarkUnderItsOfferAndTheHandedOnOnePassesOverTheRow) {
    Start(ThreeOfEachKind());
    const PreviewBox& preview = *FindNamed(Row().GetNode(), "Preview")->Get<PreviewBox>();
    // The reference is taken while the box is still in the preview; later the preview holds
    // another one, and the loop below needs to tell the two apart.
    const Engine::Ref<Box> handedOn = preview.CurrentBox();
    ASSERT_TRUE(handedOn);
    // The last box of the row leaves, so the previewed box crosses the first one on its way to the free place. The
    // first one holds an item, which the passing box covers as it covers the box.
    const Box& standing = *Row().Slots().front()->Box();
    const Box& leaving = *Row().Slots().back()->Box();
    // With a single place the held item would complete this box and send it away, and nothing
    // would be left to pass over.
    ASSERT_GT(standing.SlotCount(), 1);
    const Engine::Ref<GoodsItem> held = FrontItemsOf(standing.ID()).front();
    held->OnPointerClick({});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(held->State(), eScrewState::InBox);
    ItemList taps = FrontItemsOf(leaving.ID());
    // Exactly as many items as the box has places, so that it completes and leaves.
    taps.resize(size_t(leaving.SlotCount()));
    for (const auto& item : taps)
        item->OnPointerClick({});
    const auto body = [](const Box& box) {
        return FindNamed(box.GetNode(), "Box")->Get<Engine::SpriteRenderer>()->Sorting();
    };
    const auto order = [&body](const Box& box) { return body(box).order; };

    // Frame by frame from the moment the next box is made until it has slid in.
    int passing = 0, behind = 0, sliding = 0, bright = 0, unheeded = 0, adrift = 0;
    for (double elapsed = 0; elapsed < 5; elapsed += kFrame) {
        // The box counts as passing from the frame it has left the preview until its local x is 0,
        // which is its place in the row.
        if (handedOn && handedOn.Get() != preview.CurrentBox() && handedOn->GetNode().LocalPosition().x != 0) {
            ++passing;
            // Adds one for each frame in which the passing box is drawn level with or below the
            // standing box or the item in it.
            behind += body(*handedOn) <= body(standing) || body(*handedOn) <= held->Renderer().Sorting();
        }
        const Box* next = preview.CurrentBox();
        if (next != nullptr && next != handedOn.Get()) {
            // The slide is over once the next box stops animating; without this the loop would run
            // its full five seconds and count settled frames.
            if (!next->Animation().IsAnimating()) break;
            ++sliding;
            const Engine::Node& offer = *FindNamed(preview.CurrentSlot()->GetNode(), "Offer");
            bright += !offer.IsActive() || !FindNamed(next->GetNode(), "Darkener")->IsActive();
            adrift += std::abs(offer.Position().x - next->Animation().GetNode().Position().x) > 0.01f;
            unheeded += !preview.IsAnimating();
        }
        Play(kFrame);
    }
    // The checks for zero would also hold if the loop had seen no frame at all, so both phases
    // must have been seen for more than ten frames.
    EXPECT_GT(passing, 10);
    EXPECT_EQ(behind, 0);
    // Settled, it keeps the band of its place, behind the box on its left.
    EXPECT_LT(order(*handedOn), order(standing));
    EXPECT_GT(sliding, 10);
    EXPECT_EQ(bright, 0);
    EXPECT_EQ(adrift, 0);
    EXPECT_EQ(unheeded, 0);
}

TEST_F(Board, ANextBoxHandedToAHiddenPlaceBringsThePlaceBack) {
    Start(ThreeOfEachKind());
    PreviewBox& preview = *FindNamed(Row().GetNode(), "Preview")->Get<PreviewBox>();
    ASSERT_TRUE(preview.CurrentBox());
    // As the row leaves a place that frees up once every item has its box: empty and hidden.
    BoxSlot& slot = *Row().Slots().back();
    slot.DetachCurrentBox()->Dispose();
    slot.GetNode().SetActive(false);

    // Raised by hand, as though the next box had just arrived, which makes the row fill its free
    // place at once.
    preview.OnNewPreviewBoxArrived.Raise();
    ASSERT_TRUE(Settle());
    ASSERT_NE(slot.Box(), nullptr);
    EXPECT_TRUE(slot.Box()->GetNode().IsActiveInHierarchy());
}

TEST_F(Board, TheRowCentresItselfOnceTheNextBoxHasGone) {
    Start(ThreeOfEachKind());
    PlayUntilThePreviewHasGoneAndExpectTheRowCentred();
}

TEST_F(Board, TheRowCentresItselfOnceTheNextBoxHasGoneAfterAPlaceWasBought) {
    Start(ThreeOfEachKind());
    ASSERT_TRUE(Row().AddMoreBox({}));
    ASSERT_TRUE(Settle());
    // The row starts with two places; the bought one makes three.
    ASSERT_EQ(Row().Slots().size(), 3u);
    PlayUntilThePreviewHasGoneAndExpectTheRowCentred();
}

TEST_F(Board, APlaceHiddenWhenTheNextBoxIsBoughtGoesWithTheLevel) {
    Start(ThreeOfEachKind());
    BoxSlot& hidden = *Row().Slots().back();
    hidden.DetachCurrentBox()->Dispose();
    hidden.GetNode().SetActive(false);
    ASSERT_TRUE(Row().AddMoreBox({}));
    ASSERT_TRUE(Settle());

    Reload();
    ASSERT_TRUE(Settle());
    const Engine::Node& row = *FindNamed(Row().GetNode(), "Row");
    // The search includes inactive nodes, since a hidden place left over from the old level would
    // not show up otherwise. Each place under the row must be one that the row knows.
    EXPECT_EQ(row.GetAllInChildren<BoxSlot>(Engine::Search::IncludeInactive).size(), Row().Slots().size());
}

TEST_F(Board, ALockedShelfSquashesUnderAPressButTakesNoTap) {
    LevelInfo level = ThreeOfEachKind();
    level.numberCellLock = 1;
    Start(level);
    const auto locked = ShelvesOf<NormalShelf>();
    const auto shelf = std::ranges::find_if(locked, &Shelf::IsLocked);
    ASSERT_NE(shelf, locked.end());
    GoodsItem& item = *(*shelf)->FrontLayerItems().front();
    // The scale at rest is the measure for both checks: a press widens the item to 1.2 times it,
    // so 0.5 becomes 0.6, and a release brings it back.
    const float rest = item.InShelfScale();

    item.OnPointerDown({});
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(item.VisualTransform().LocalScale().x, 1.2f * rest);
    item.OnPointerUp({});
    // A whole press and click has reached the item by now, so only the lock can be what keeps it
    // in the shelf.
    item.OnPointerClick({});
    RunSeconds(0.3);
    EXPECT_EQ(item.State(), eScrewState::InShelf);
    EXPECT_FLOAT_EQ(item.VisualTransform().LocalScale().x, rest);
}

TEST_F(Board, OnlyTheFirstLockCountsDownAndTheNextWaitsUntilItHasOpened) {
    LevelInfo level = ThreeOfEachKind();
    level.numberCellLock = 2;
    Start(level);
    std::vector<Engine::Ref<Shelf>> locks;
    std::ranges::copy_if(Entities().Shelves(), std::back_inserter(locks), &Shelf::IsLocked);
    ASSERT_EQ(locks.size(), 2u);

    // A lock starts at four turns and each pick takes one, so the first goes 3, 2, 1, 0 while the
    // second stays at 4.
    for (const int turns : {3, 2, 1, 0}) {
        ASSERT_NO_FATAL_FAILURE(PickOne());
        EXPECT_EQ(locks[0]->LockedTurns(), turns);
        EXPECT_EQ(locks[1]->LockedTurns(), 4);
    }
    // A lock with no turns left may still be opening. The next pick has to wait for that, because
    // the second lock starts to count only afterwards.
    ASSERT_TRUE(PlayUntil([&] { return !locks[0]->IsLocked(); }, 2));
    ASSERT_NO_FATAL_FAILURE(PickOne());
    EXPECT_EQ(locks[1]->LockedTurns(), 3);
}

TEST_F(Board, AnAdAskedForALockSwitchesItsAdAreaOffForGoodAndPicksStillOpenIt) {
    LevelInfo level = ThreeOfEachKind();
    level.numberCellLock = 1;
    Start(level);
    const auto shelves = ShelvesOf<NormalShelf>();
    NormalShelf& locked = **std::ranges::find_if(shelves, &Shelf::IsLocked);
    const Engine::Node& lock = *locked.GetNode().FindChild("Body/Lock");
    const auto adArea = lock.Get<Engine::BoxCollider2D>();
    ASSERT_TRUE(adArea->IsEnabled());
    // The centre of the collider, from the lock's own space to the world and on to the screen, so
    // that the tap goes through the real pointer path instead of calling the shelf.
    const Engine::Vec2 spot =
        Engine::WorldToScreen(Engine::Vec2(lock.TransformPoint(Engine::Vec3(adArea->Offset(), 0))));

    auto& ads = dynamic_cast<Services::LocalAdMediation&>(Services::Get<Services::AdMediationService>());
    // With ads failing, the request brings no reward: the area is off right after the tap and the
    // lock stays shut.
    ads.conditions.failing = true;
    Tap(spot);
    EXPECT_FALSE(adArea->IsEnabled());
    Play(3);
    EXPECT_TRUE(locked.IsLocked());
    EXPECT_FALSE(adArea->IsEnabled());

    // With ads back, the same spot asks for none: the lock waits for its picks.
    ads.conditions.failing = false;
    Tap(spot);
    RunFrames(2);
    EXPECT_FALSE(ads.IsShowing());
    Play(3);
    EXPECT_TRUE(locked.IsLocked());
    // The failed request has cost no turns, so the lock opens after the usual four picks.
    for (int pick = 0; pick < 4; ++pick)
        ASSERT_NO_FATAL_FAILURE(PickOne());
    EXPECT_TRUE(PlayUntil([&] { return !locked.IsLocked(); }, 3));
}

TEST_F(Board, AClearedFloorDropsItsColumnWhichAnEmptyShelfHasNotJoined) {
    constexpr auto kFalls = ShelfMoveType::Falling;
    LevelInfo level;
    level.cells = {Cell(-3, -6, CellType::CellNormal, kFalls, {{1, 1, 1}}),
                   Cell(-3, -2, CellType::CellNormal, kFalls, {{0, 0, 0}}),
                   Cell(-3, 2, CellType::CellNormal, kFalls, {{2, 2, 2}, {3, 3, 3}}),
                   Cell(3, -6, CellType::CellNormal, ShelfMoveType::None, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}})};
    Start(level);
    const auto& columns = Entities().FallingNormalShelfColumns();
    ASSERT_EQ(columns.size(), 1u);
    // A copy, because the column on the board changes when its bottom shelf is cleared while the
    // test still needs both entries. The empty shelf makes it two long and not three; the entries
    // run from the top down.
    const auto column = columns.begin()->second;
    ASSERT_EQ(column.size(), 2u);
    NormalShelf& top = *column[0];
    NormalShelf& bottom = *column[1];
    // Read before the clearing: this is where the shelf above has to end up.
    const Vec3 floor0 = bottom.OriginalStationaryPos();

    for (const auto& item : bottom.FrontLayerItems())
        item->OnPointerClick({});
    // The fall is caught half way: after 0.2 s the cleared shelf is gone and the upper one is
    // moving, and after 0.4 s it has landed.
    RunSeconds(0.2);
    EXPECT_TRUE(top.IsShelfAnimating());
    EXPECT_TRUE(bottom.IsDisposed());
    RunSeconds(0.2);
    EXPECT_FALSE(top.IsShelfAnimating());
    EXPECT_EQ(top.CurrentFloor(), 0);
    EXPECT_EQ(top.GetNode().LocalPosition(), floor0);
}

TEST_F(Board, AConveyorWrapsWithinItsRowEvenWhenAnEmptyOneWasDropped) {
    LevelInfo level = ThreeOfEachKind();
    level.cells.push_back(Cell(0, -6, CellType::CellMove, ShelfMoveType::LeftToRight, {{1, 2, 3}}, 6));
    level.cells.push_back(Cell(0, -10, CellType::CellMove, ShelfMoveType::LeftToRight, {{0, 0, 0}}, 6));
    Start(level);
    const auto conveyor = ShelvesOf<NormalMovingShelf>();
    // The shelf whose places were all 0 has been dropped, so only one conveyor is left.
    ASSERT_EQ(conveyor.size(), 1u);
    float lowest = conveyor[0]->Position().x, highest = lowest, last = lowest;
    bool wrapped = false;
    for (int step = 0; step < 300 && !wrapped; ++step) {
        Play(0.1);
        const float x = conveyor[0]->Position().x;
        // The conveyor moves to the right, so a smaller x than in the step before can only be the
        // wrap. The loop gives it up to 30 seconds to happen.
        wrapped = x < last;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        last = x;
    }
    EXPECT_TRUE(wrapped);
    // Guards against a wrap that comes too early: the conveyor must have covered more than 6 units
    // of its row.
    EXPECT_GT(highest - lowest, 6);
}

// A conveyor moves in every step but is shown where it is at every other one, each kind in the same steps, so that
// its row is painted once a pose; in the steps between, its node holds still.
TEST_F(Board, ConveyorsAreShownWhereTheyAreAtEveryOtherStepAllTogether) {
    LevelInfo level = ThreeOfEachKind();
    level.cells.push_back(Cell(0, -6, CellType::CellMove, ShelfMoveType::LeftToRight, {{1, 2, 3}}, 6));
    level.cells.push_back(Cell(0, -10, CellType::CellSingleMove, ShelfMoveType::RightToLeft, {{1}, {2}}, 4));
    Start(level);
    std::vector<Engine::Ref<MovingShelf>> conveyors;
    for (const auto& shelf : ShelvesOf<MovingShelf>())
        conveyors.push_back(shelf);
    ASSERT_EQ(conveyors.size(), 2u);

    int poses = 0;
    for (int frame = 0; frame < 180; ++frame) {
        std::vector<Vec3> shown;
        for (const auto& conveyor : conveyors)
            shown.push_back(conveyor->GetNode().LocalPosition());
        // A frame need not contain a fixed step, so the step counter is compared before and after
        // it to see whether one ran.
        const int64_t steps = Engine::Runtime::FixedStepCount();
        RunFrames();
        const bool stepped = Engine::Runtime::FixedStepCount() != steps;
        // A pose is due only when a step ran and the count is a multiple of kStepsAPose. Both
        // conveyors are held to this one counter, which is what keeps them together.
        const bool posed = stepped && Engine::Runtime::FixedStepCount() % MovingShelf::kStepsAPose == 0;
        poses += posed;
        for (size_t i = 0; i < conveyors.size(); ++i) {
            SCOPED_TRACE(i);
            const Vec3 now = conveyors[i]->GetNode().LocalPosition();
            if (posed) {
                EXPECT_EQ(now, conveyors[i]->Position());
                EXPECT_NE(now, shown[i]);
            } else {
                EXPECT_EQ(now, shown[i]);
                // A step behind, or at the row's other end after a wrap.
                const float ahead = (conveyors[i]->Position() - now).x *
                                    (conveyors[i]->MoveType() == ShelfMoveType::LeftToRight ? 1.0f : -1.0f);
                // In a step between poses the conveyor has moved on by speed times the fixed step
                // while its node stands still. The sign turns leftward movement positive, so a
                // negative value means a wrap and is skipped.
                if (stepped && ahead >= 0) EXPECT_NEAR(ahead, conveyors[i]->Speed() * Engine::Time::kFixedDelta, 1e-4f);
            }
        }
    }
    // If each frame held one step, 180 frames would give 90 poses. The lower bound allows for
    // frames without a step and still rules out a test that saw hardly any.
    EXPECT_GE(poses, 70);
}

TEST_F(Board, APooledConveyorForgetsItsSpeedWhenItComesBackWithoutADirection) {
    LevelInfo level = ThreeOfEachKind();
    level.cells.push_back(Cell(0, -6, CellType::CellMove, ShelfMoveType::LeftToRight, {{1, 2, 3}}, 4));
    Start(level);
    // Only the direction goes; the cell keeps its speed of 4. The reloaded conveyor must stand
    // still in spite of both that value and its earlier life.
    level.cells.back().moveType = int(ShelfMoveType::None);
    UseLevel(level);
    Reload();
    ASSERT_TRUE(Settle());
    const auto conveyor = ShelvesOf<NormalMovingShelf>();
    ASSERT_EQ(conveyor.size(), 1u);
    const Vec3 start = conveyor[0]->GetNode().LocalPosition();
    Play(2);
    EXPECT_EQ(conveyor[0]->GetNode().LocalPosition(), start);
}

TEST_F(Board, AConveyorTakesAnItemIntoTheLayerItIsMeantFor) {
    LevelInfo level = ThreeOfEachKind();
    level.cells.push_back(
        Cell(0, -6, CellType::CellMove, ShelfMoveType::LeftToRight, {{1, 2, 3}, {2, 0, 0}, {3, 3, 3}}, 1));
    Start(level);
    const auto conveyor = ShelvesOf<NormalMovingShelf>();
    ASSERT_EQ(conveyor.size(), 1u);
    const auto newItem = [&] {
        // Creating an item gives a task. It has to be done at once, because its result is read
        // without letting a frame pass.
        auto creation = Entities().CreateGoodsItem({}, false);
        EXPECT_TRUE(creation.IsDone());
        const Engine::Ref<GoodsItem> item = creation.Result();
        item->SetID(2, true);
        return item;
    };

    // Its free place is in the first layer behind the front one, though the last one is full.
    const auto first = newItem();
    // The index counts the layers behind the front one from 0, so 0 is the layer with one item, 1
    // the full one, and 2 lies past the end.
    EXPECT_TRUE(conveyor[0]->AddItemToLayer(*first, 0));
    EXPECT_EQ(first->Shelf(), conveyor[0].Get());
    EXPECT_EQ(std::ranges::count(conveyor[0]->BackLayerItems(), first), 1);
    // A full layer refuses one; an index past the last layer starts a new one.
    const auto refused = newItem();
    EXPECT_FALSE(conveyor[0]->AddItemToLayer(*refused, 1));
    // A refusal must leave the item without a shelf, or it would belong to one that does not hold
    // it.
    EXPECT_EQ(refused->Shelf(), nullptr);
    const auto behind = newItem();
    EXPECT_TRUE(conveyor[0]->AddItemToLayer(*behind, 2));
    EXPECT_EQ(behind->Shelf(), conveyor[0].Get());
}

TEST_F(Board, ASingleShelfCountsDownOnItsBar) {
    LevelInfo level = ThreeOfEachKind();
    level.cells.push_back(Cell(0, -8, CellType::CellOneSlot, ShelfMoveType::None, {{1}, {2}, {3}, {1}, {2}}));
    Start(level);
    const auto single = ShelvesOf<SingleShelf>();
    ASSERT_EQ(single.size(), 1u);
    const auto amount = [&] { return single[0]->GetNode().GetAllInChildren<Engine::WorldText>().front()->Text(); };
    const auto dividers = [&] { return single[0]->GetNode().FindChild("Body/Amount/Track/Dividers")->ChildCount(); };
    EXPECT_EQ(amount(), "5");
    // The dividers stand between the items, so five items have four.
    EXPECT_EQ(dividers(), 4);

    int cleared = 0;
    Hub().ShelfCleared.Add([&] { ++cleared; });
    for (int left = 4; left >= 0; --left) {
        GoodsItem& item = *single[0]->FrontLayerItems().front();
        // The kinds that the boxes ask for vary, so the cache may be full when an item that no box
        // wants is next. A tap would then have nowhere to send it, and the test is skipped, not
        // failed.
        if (!Cache().GetFreeHole() && !item.IsMoveableToBox()) GTEST_SKIP() << "the cache filled up";
        item.OnPointerClick({});
        ASSERT_TRUE(Settle());
        EXPECT_EQ(amount(), std::to_string(left));
    }
    // The shelf reports once, after its last item, and not for each layer.
    EXPECT_EQ(cleared, 1);
}

TEST_F(Board, TheCartLooksAgainAfterTheBoardHasSettledAndLeavesAnEmptiedRowAlone) {
    UseRemoteValues(R"({"ab_enable_preview_box": false})");
    Start(ThreeOfEachKind());
    const Engine::Ref<GoodsItem> item = FrontItemNoBoxWants();
    ASSERT_TRUE(item);
    item->OnPointerClick({});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(item->State(), eScrewState::InCache);

    // The opened place gets a box of the cached kind, which takes the item while the cart waits.
    ASSERT_TRUE(Row().AddMoreBox());
    // When the cart gets to look, the box has emptied the cache. It must still finish, clear its
    // ready flag and allow taps again, though there is nothing left to carry.
    auto cart = Cache().HandleShoppingCartBoosterTriggered(0);
    ASSERT_TRUE(PlayUntil([&] { return cart.IsDone(); }, 5));
    EXPECT_EQ(item->State(), eScrewState::InBox);
    EXPECT_FALSE(CacheHoles::IsShoppingCartReady);
    EXPECT_FALSE(Cache().IsAnimating());
    EXPECT_TRUE(GameDirector::HasAllowLevelInteraction);
}

TEST_F(Board, TheCartTakesWhatIsOnItsWayToTheTraysWhenTheLastCachedItemLeavesAsItComes) {
    UseRemoteValues(R"({"ab_enable_preview_box": false})");
    Start(Shelves(
        {{{1, 1, 1}}, {{1, 1, 1}}, {{2, 2, 2}}, {{2, 2, 2}}, {{3, 3, 3}}, {{3, 3, 3}}, {{4, 4, 4}}, {{4, 4, 4}}}));
    std::vector<int32_t> strays;
    for (int32_t kind = 1; kind <= 4; ++kind) {
        if (!GameDirector::GameDifficultyManager().IsActiveBoxesContainColor(kind)) strays.push_back(kind);
    }
    // Four kinds against the two boxes of the row leave two that none asks for. One goes to the
    // cache first, and the other is to be in flight when the cart comes.
    ASSERT_EQ(strays.size(), 2u);
    const Engine::Ref<GoodsItem> first = FrontItemsOf(strays[0]).front();
    first->OnPointerClick({});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(first->State(), eScrewState::InCache);

    // A box of the cached kind slides in and takes it just after the cart is called, while another item is still on
    // its way to the trays.
    ASSERT_TRUE(Row().AddMoreBox());
    RunSeconds(0.1);
    const Engine::Ref<GoodsItem> second = FrontItemsOf(strays[1]).front();
    second->OnPointerClick({});
    RunSeconds(0.1);
    // The cart is called in the short time while the first item still lies in the cache, before
    // the new box takes it.
    ASSERT_FALSE(Cache().IsCacheEmpty());
    Hub().BoosterTriggered.Raise(IDs::Booster::b_ShoppingCart);
    ASSERT_TRUE(PlayUntil([&] { return first->State() != eScrewState::InCache; }, 1));
    // Confirms that the moment was hit: the first item has left the cache and the second has not
    // yet landed.
    ASSERT_EQ(second->State(), eScrewState::Moving);

    ASSERT_TRUE(Settle());
    Play(2);
    EXPECT_EQ(Cache().LinkedHolesCount(), 0);
    EXPECT_TRUE(GameDirector::HasAllowLevelInteraction);
}

TEST_F(Board, AnEmptyRowKeepsLookingForABoxUntilGoodsComeWithinReachAndSpendsNoOwedBoxMeanwhile) {
    UseRemoteValues(R"({"ab_enable_preview_box": false})");
    // Four rows deep, so that the last rows are not in play yet and a box may be a rescue box.
    std::vector<std::vector<std::vector<int>>> shelves;
    for (int kind = 1; kind <= 4; ++kind)
        shelves.emplace_back(4, std::vector<int>(3, kind));
    // Four shelves, one for each kind, and each with four layers of three.
    Start(Shelves(shelves));
    std::vector<int32_t> wanted;
    for (const auto& box : Row().ActualPlayingBoxes())
        wanted.push_back(box->ID());
    // Every shelf goes out of reach, as the upper floors of a falling column do for a while, and so do the rows in
    // play that are not on show yet.
    const Vec3 up(0, 60, 0);
    for (const auto& shelf : Entities().Shelves())
        shelf->GetNode().SetLocalPosition(shelf->GetNode().LocalPosition() + up);
    for (const auto& item : Entities().GoodsItems()) {
        // Some items have already gone up with their shelves. Only those still at a playable
        // height are moved, so none is lifted twice.
        if (item->Position().y <= GameDifficultyManager::kPlayableHeight)
            item->GetNode().SetPosition(item->GetNode().Position() + up);
    }
    // Clicking items directly works wherever they are, so the standing boxes can still be filled
    // and leave the row empty.
    for (const auto& item : Entities().FrontLayerItems()) {
        if (std::ranges::count(wanted, item->ID()) > 0) item->OnPointerClick({});
    }
    ASSERT_TRUE(PlayUntil([] { return Row().ActiveBoxes().empty(); }, 5));
    // Goods must remain, so that the row is empty for want of goods within reach and not because
    // the level is over.
    ASSERT_GT(GameDirector::GameDifficultyManager().ScrewRemaining(), 0);

    // The row tries every frame, and each try that finds nothing to collect leaves the boxes owed after boosters.
    int& owed = DataManager::Transitioned().SpawnRescueBoxCount;
    // Set through a reference to the game's own counter, so the checks below read what the row has
    // really spent.
    owed = 3;
    Play(1);
    ASSERT_TRUE(Row().ActiveBoxes().empty());
    EXPECT_EQ(owed, 3);

    for (const auto& shelf : Entities().Shelves())
        shelf->GetNode().SetLocalPosition(shelf->GetNode().LocalPosition() - up);
    EXPECT_TRUE(PlayUntil([] { return !Row().ActualPlayingBoxes().empty(); }, 1));
    Play(1);
    // With the cache row empty, only an owed box makes a rescue box: one is spent for each box placed.
    ASSERT_EQ(Cache().LinkedHolesCount(), 0);
    // If two boxes have been placed, one of the three owed is left.
    EXPECT_EQ(owed, 3 - int(Row().ActiveBoxes().size()));
}

TEST_F(Board, TheCartCalledWhileABoxLeavesLosesNothingAndGivesTheBoardBack) {
    Start(ThreeOfEachKind());
    // The count at the start is the balance for the end: an item may leave the list only by being
    // reported as completed. With 27 goods and three completed, 24 must remain.
    const size_t goods = Entities().GoodsItems().size();
    int completed = 0;
    Hub().ItemCompleted.Add([&](GoodsItem&) { ++completed; });
    const Engine::Ref<Box> box = Row().ActualPlayingBoxes().front();
    std::vector<int32_t> wanted;
    for (const auto& each : Row().ActualPlayingBoxes())
        wanted.push_back(each->ID());
    ItemList taps = FrontItemsOf(box->ID());
    taps.resize(size_t(box->AvailableSlotCount()));
    for (const auto& item : Entities().FrontLayerItems()) {
        // Puts at most two unwanted items on their way to the cache, so that the cart has
        // something to take without filling the row of places.
        if (std::ranges::count(wanted, item->ID()) == 0 && Cache().OccupiedHolesCount() < 2) item->OnPointerClick({});
    }
    for (const auto& item : taps)
        item->OnPointerClick({});
    // The box is complete but still on the board, and this is when the cart is called.
    ASSERT_TRUE(PlayUntil([&] { return box->IsCompleted(); }, 2));

    Hub().BoosterTriggered.Raise(IDs::Booster::b_ShoppingCart);
    ASSERT_TRUE(Settle());
    Play(3);
    EXPECT_TRUE(GameDirector::HasAllowLevelInteraction);
    EXPECT_EQ(Entities().GoodsItems().size() + size_t(completed), goods);
    for (const auto& item : Entities().GoodsItems()) {
        EXPECT_NE(item->State(), eScrewState::Moving);
        EXPECT_FALSE(item->IsDisposed());
    }
    EXPECT_EQ(Cache().LinkedHolesCount(), 0);
}

TEST_F(Board, APlaceThatSpringsAsTheTrayOpensComesBackUpInLine) {
    Start(ThreeOfEachKind());
    const Engine::Ref<GoodsItem> stray = FrontItemNoBoxWants();
    ASSERT_TRUE(stray);
    CacheHole& place = *Cache().GetFreeHole();
    stray->OnPointerClick({});
    // At the bottom of its spring under the item that has just landed.
    ASSERT_TRUE(PlayUntil([&] { return place.GetNode().LocalPosition().y < -0.5f; }, 2));

    // The tray lays its places out while this one is more than half a unit below its line. Taking
    // that height for its resting place would leave it low for good.
    auto tray = Cache().AddMoreHole();
    ASSERT_TRUE(PlayUntil([&] { return tray.IsDone(); }, 2));
    Play(1);
    for (const Engine::Node* hole : FindNamed(Cache().GetNode(), "Places")->Children()) {
        if (hole->IsActive()) EXPECT_NEAR(hole->LocalPosition().y, 0, 1e-4f) << hole->Name();
    }
}

TEST_F(Board, TheMagnetWithNoBoxToFillGivesTheBoardBack) {
    Start(Shelves({{{1, 1, 1}}, {{2, 2, 2}}}));
    for (const auto& item : Entities().FrontLayerItems())
        item->OnPointerClick({});
    // All six items have been tapped, so the boxes close and leave, and the magnet is called on a
    // row that has none to fill.
    ASSERT_TRUE(PlayUntil([] { return Row().ActualPlayingBoxes().empty(); }));

    Row().HandleMagnetBoosterTriggered();
    Play(3);
    EXPECT_TRUE(GameDirector::HasAllowLevelInteraction);
    // One result and it is a win: the magnet neither held up the end of the level nor reported it
    // twice.
    EXPECT_THAT(results, testing::ElementsAre(true));
}

TEST_F(Board, TheMagnetSkipsAnItemThatATapHasTakenMeanwhile) {
    Start(ThreeOfEachKind());
    std::vector<const GoodsItem*> completed;
    Hub().ItemCompleted.Add([&](GoodsItem& item) { completed.push_back(&item); });
    Row().HandleMagnetBoosterTriggered();
    // Gives the first item that has left its shelf, or null. Nothing has been tapped yet, so it is
    // one the magnet is pulling, and its kind shows which items the magnet has listed.
    const auto pulled = [] {
        const auto& items = Entities().GoodsItems();
        const auto item =
            std::ranges::find_if(items, [](const auto& each) { return each->State() != eScrewState::InShelf; });
        return item != items.end() ? item->Get() : nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return pulled() != nullptr; }));
    // Taps come back while the magnet is still at work, as when an effect panel closes, and take what it has listed.
    GameDirector::HasAllowLevelInteraction = true;
    // Taps the rest of that kind, among them items the magnet has still to fetch.
    for (const auto& item : FrontItemsOf(pulled()->ID()))
        item->OnPointerClick({});
    ASSERT_TRUE(Settle());
    Play(2);

    for (const auto& item : Entities().GoodsItems())
        EXPECT_NE(item->State(), eScrewState::Moving);
    auto unique = completed;
    std::ranges::sort(unique);
    // An item taken by both the tap and the magnet would be reported twice. Sorting puts equal
    // pointers side by side, and unique gives an empty range when there are none.
    EXPECT_EQ(std::ranges::unique(unique).begin(), unique.end());
    // A place still waiting for an item that went elsewhere would keep its box from closing.
    for (const auto& box : Row().ActiveBoxes()) {
        for (const auto& hole : box->Holes())
            EXPECT_FALSE(hole->MovingItem());
    }
}

TEST_F(Board, TheRowsStillHoldTheBoardBusyAfterAReload) {
    Start(ThreeOfEachKind());
    Reload();
    // The row's own entrance, before any box of the level moves.
    Request(LevelReplayed);
    // The row must be caught while it moves in, with the level already running, since that
    // movement alone has to make the board count as busy.
    ASSERT_TRUE(PlayUntil([] { return GameDirector::IsLevelRunning() && Row().IsAnimating(); }));
    EXPECT_TRUE(GameDirector::IsAnimationInProgress());
    PlayThroughCurtain();
    ASSERT_TRUE(Settle());

    auto tray = Cache().AddMoreHole();
    // The same for the cache: the opening tray must show in its own state and in the director's.
    EXPECT_TRUE(Cache().IsAnimating());
    EXPECT_TRUE(GameDirector::IsAnimationInProgress());
    ASSERT_TRUE(PlayUntil([&] { return tray.IsDone(); }, 2));
}

TEST_F(Board, LeavingALevelInMidFlightLeavesNothingBehindForTheNext) {
    // Deep single shelves keep most of their items in hidden layers.
    LevelInfo level = Shelves({{{1, 1, -1}, {2, 2, 2}}, {{2, 3, 3}, {1, -1, 0}}, {{3, 1, 2}}});
    for (int x : {-9, 9})
        level.cells.push_back(Cell(x, -8, CellType::CellOneSlot, ShelfMoveType::None, {{1}, {2}, {3}, {1}, {2}, {3}}));
    UseLevel(level);
    Enter(12);
    ASSERT_TRUE(Settle());
    // The checks on golden items mean nothing unless the level has some.
    ASSERT_FALSE(Entities().GoldenItems().empty());

    // One round: taps all front items, breaks off after the given time with a reload, and looks
    // for leftovers in the new level. These would be earned golden items, claimed cache places,
    // completed boxes or places in boxes that still hold or await an item.
    const auto interrupt = [&](double after) {
        for (const auto& item : Entities().FrontLayerItems())
            item->OnPointerClick({});
        Play(after);
        Reload();
        ASSERT_TRUE(Settle());
        // Two more seconds give a late callback of the old level time to do its harm before the
        // checks.
        Play(2);
        EXPECT_EQ(DataManager::Transitioned().GoldenItemsEarnedInCurrentLevel, 0);
        EXPECT_EQ(Cache().LinkedHolesCount(), 0);
        EXPECT_EQ(Cache().OccupiedHolesCount(), 0);
        for (const auto& golden : Entities().GoldenItems())
            EXPECT_FALSE(golden->IsDisposed());
        for (const auto& box : Row().ActiveBoxes()) {
            EXPECT_FALSE(box->IsCompleted());
            for (const auto& hole : box->Holes())
                EXPECT_FALSE(hole->LinkingItem() || hole->MovingItem());
        }
    };
    // In the flights, as the boxes close, and as they leave.
    for (const double after : {0.3, 0.8, 1.1}) {
        ASSERT_NO_FATAL_FAILURE(interrupt(after));
    }
    // Counted only after the first three rounds, so that objects kept for reuse have already been
    // made. The same three rounds again must then add no node.
    const size_t objects = Engine::Node::LiveCount();
    for (const double after : {0.3, 0.8, 1.1}) {
        ASSERT_NO_FATAL_FAILURE(interrupt(after));
    }
    EXPECT_EQ(Engine::Node::LiveCount(), objects);
    // The levels that were broken off must not have reported a win or a loss.
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Game
