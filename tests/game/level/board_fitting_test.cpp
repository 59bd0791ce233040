// How the board sits in windows of every shape that the game allows: the shelves in the room between the ledge and the
// booster bar, the conveyor columns looping round out of sight, and the box row and the peek button over the ledge.
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/board/board_layout.h"
#include "game/board/entities_manager.h"
#include "game/board/shelves/shelf.h"
#include "game/common/utilities/geometry/world_bounds.h"
#include "support/find_named.h"
#include "support/level_play.h"

namespace Game {
namespace {

using namespace Engine;
using Testing::FindNamed;

struct Fitting {
    int level;
    Vec2 window;
};

void PrintTo(const Fitting& fitting, std::ostream* out) {
    *out << Format("level {0} in {1}x{2}", fitting.level, int(fitting.window.x), int(fitting.window.y));
}

Node& Named(std::string_view name) {
    for (Node* root : Scenes::AllRoots()) {
        if (Node* found = root->Name() == name ? root : FindNamed(*root, name)) return *found;
    }
    throw std::runtime_error(Format("There is no {0}.", name));
}

Rect WorldRect(const Node& node) {
    const Bounds box = TransformUtility::CalculateBounds(node);
    return Rect::FromMinMax(Vec2(box.Min()), Vec2(box.Max()));
}

bool IsUpOrDown(const Shelf& shelf) {
    return shelf.MoveType() == ShelfMoveType::Up || shelf.MoveType() == ShelfMoveType::Down;
}

class BoardFitting : public Testing::LevelPlay, public testing::WithParamInterface<Fitting> {
protected:
    void SetUp() override {
        Screen::SetWindowSize(GetParam().window);
        Enter(GetParam().level);
        ASSERT_TRUE(Settle());
        view = Camera::MainView();
        ledgeBottom = WorldRect(Named("Ledge")).y;
        barTop = WorldRect(Named("BottomBar")).Max().y;
    }

    Rect view;
    float ledgeBottom = 0;
    float barTop = 0;
};

TEST_P(BoardFitting, StillShelvesStandInViewBetweenTheLedgeAndTheBoosterBar) {
    ASSERT_FALSE(GameDirector::EntitiesManager().Shelves().empty());
    for (const auto& shelf : GameDirector::EntitiesManager().Shelves()) {
        if (shelf->MoveType() != ShelfMoveType::None) continue;
        const Rect rect = WorldRect(shelf->GetNode());
        EXPECT_GE(rect.y, barTop) << shelf->GetNode().Name();
        EXPECT_LE(rect.Max().y, ledgeBottom) << shelf->GetNode().Name();
        EXPECT_GE(rect.x, view.x) << shelf->GetNode().Name();
        EXPECT_LE(rect.Max().x, view.Max().x) << shelf->GetNode().Name();
    }
    // The boxes wait over the ledge, and the peek button stands on it.
    EXPECT_GT(WorldRect(Named("BoxRow")).y, BoardLayout::kLedgeTop);
    const Rect peek = WorldRect(*FindNamed(Named("PeekButton"), "Face"));
    EXPECT_GT(peek.y, BoardLayout::kLedgeTop);
    EXPECT_LT(peek.y, BoardLayout::kLedgeTop + 1);
}

TEST_P(BoardFitting, ConveyorColumnsWrapRoundWhereNobodySeesThem) {
    std::vector<std::pair<Ref<Shelf>, Rect>> last;
    for (const auto& shelf : GameDirector::EntitiesManager().Shelves()) {
        if (IsUpOrDown(*shelf)) last.emplace_back(shelf, WorldRect(shelf->GetNode()));
    }
    const auto hidden = [&](const Rect& rect) { return rect.Max().y <= barTop || rect.y >= ledgeBottom; };
    int wraps = 0;
    std::vector<std::string> seen;
    // Long enough for every shelf of a column to come round once.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        Play(1.0 / 60);
        for (auto& [shelf, was] : last) {
            const Rect now = WorldRect(shelf->GetNode());
            if (std::abs(now.y - was.y) > was.height) {
                ++wraps;
                if (!hidden(was) || !hidden(now)) seen.push_back(Format("{0} to {1}", was.y, now.y));
            }
            was = now;
        }
    }
    if (!last.empty()) EXPECT_GT(wraps, 0);
    EXPECT_THAT(seen, testing::IsEmpty())
        << "Shelves that jump in view, from the bar at " << barTop << " to the ledge at " << ledgeBottom;
}

// A board five shelves tall, and one with conveyor columns, in the tallest, the usual and the widest windows.
INSTANTIATE_TEST_SUITE_P(Windows, BoardFitting,
                         testing::Values(Fitting{50, {1080, 1920}}, Fitting{50, {1080, 2400}},
                                         Fitting{50, {1080, 2520}}, Fitting{50, {1536, 2048}},
                                         Fitting{23, {1080, 1920}}, Fitting{23, {1080, 2400}},
                                         Fitting{23, {1080, 2520}}, Fitting{23, {1536, 2048}}),
                         [](const auto& info) {
                             return Format("Level{0}At{1}x{2}", info.param.level, int(info.param.window.x),
                                           int(info.param.window.y));
                         });

}  // namespace
}  // namespace Game
