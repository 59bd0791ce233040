/*
 * Answers each completed item with a pooled star that flies from the item's place to the counter,
 * and updates the counter when it lands. Flights run side by side, each in its own flow. Loading a
 * level sets the number to 0, and disposing of one recalls the stars still in the air.
 */
#include "game/board/counters/star_controller.h"

#include <utility>

#include "game/board/counters/star_attraction.h"
#include "game/board/counters/star_display.h"
#include "game/board/entities_manager.h"
#include "game/data/data_manager.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;

constexpr int kStarsPerBatch = 3;

}  // namespace

StarController& StarController::Build(Node& root) {
    auto& controller = root.Add<StarController>();
    root.SetAnchor({0, 1});
    root.SetAnchoredPosition(kCounterPosition);
    controller._starDisplay = StarDisplay::Build(root.AddChild("Counter"));
    // Beside the icon, not in it: stars that are still on their way must not feel its punch.
    controller._targetStar = root.AddChild("Stars");
    return controller;
}

Engine::Node& StarController::Counter() const {
    return _starDisplay->GetNode();
}

void StarController::Initialize(CancelToken cancellationToken) {
    BaseManager::Initialize(std::move(cancellationToken));
    _starDisplay->SetValue(0);
}

void StarController::ReinitializeByLevelLoad(CancelToken cancellationToken) {
    BaseManager::ReinitializeByLevelLoad(std::move(cancellationToken));
    _starDisplay->SetValue(0);
}

void StarController::HandleItemCompleted(GoodsItem& item) {
    OnCollectStar(item);
}

void StarController::HandleLevelDisposed() {
    // The flows stop first; otherwise one could go on to use a star that is already back in the
    // pool.
    StopFlows();
    for (StarAttraction* star : _targetStar->GetAllInChildren<StarAttraction>())
        star->BackToPool();
}

void StarController::OnCollectStar(const GoodsItem& item) {
    // Only the position is passed on, so the flight does not depend on the item, which may be
    // disposed of meanwhile.
    StartFlow(FlyStar(item.Position()), GameFlowCancellationToken());
}

Task<> StarController::FlyStar(Vec2 from) {
    const Ref<Node> star = co_await GameDirector::EntitiesManager().CreateSceneObject(
        Constant::ASSET_ID_STAR_ATTRACT_EFFECT, _targetStar, true, {}, kStarsPerBatch);
    // The canvas lies over the board, so they share world positions.
    star->SetPosition({from, _targetStar->Position().z});
    co_await star->Get<StarAttraction>()->Play(0);
    _starDisplay->EmitFx();
    // Reads the total as it is on landing instead of adding one: if 5 stars are earned by then,
    // the first to land shows 5.
    _starDisplay->SetValue(float(DataManager::Transitioned().StarsEarnedInCurrentLevel));
}

}  // namespace Game
