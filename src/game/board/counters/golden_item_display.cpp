/*
 * Counts golden items as they are picked, and shows the count only while the collection event is
 * active. A picked item flies to the icon in a flow of its own, and the count rises when it
 * arrives, not when it is picked. The number itself lives in DataManager::Transitioned(); Refresh
 * zeroes it at level start and otherwise just prints it. Level start also opens the tutorial if it
 * is due.
 */
#include "game/board/counters/golden_item_display.h"

#include <algorithm>
#include <string>

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/board/entities_manager.h"
#include "game/board/items/golden_item.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/level/game_director.h"
#include "game/level/tutorial/tutorial_manager.h"

namespace Game {
namespace {

using namespace Engine;

// Golden items are told from ordinary goods by an ID below 1. Gives nullptr when none is within
// reach on a front layer.
GoodsItem* FirstGoldenItemInFront() {
    const ItemList items = GameDirector::EntitiesManager().FrontLayerItems();
    const auto golden = std::ranges::find_if(items, [](const auto& item) { return item->ID() < 1; });
    return golden != items.end() ? golden->Get() : nullptr;
}

bool IsTutorialDue() {
    const LocalDataManager& local = DataManager::Local();
    return local.RealCurrentLevel() == ABTestManager::Instance().LiveOpsOperation().Value()->collection.unlockLevel &&
           std::ranges::count(local.HasDoneTutorials(), LiveOpsType::Collection) == 0;
}

}  // namespace

GoldenItemDisplay& GoldenItemDisplay::Build(Node& root) {
    auto& display = root.Add<GoldenItemDisplay>();
    root.SetAnchor({0, 1});
    root.SetAnchoredPosition({76, -196});
    display._pill = CounterPill::Build(root, {}, 200);
    return display;
}

void GoldenItemDisplay::OnStart() {
    const auto events = GameDirector::EventDispatcher();
    events->GameActionProceeded.Add(this, &GoldenItemDisplay::OnGameActionProceeded);
    events->GoldenItemPicked.Add(this, &GoldenItemDisplay::OnGoldenItemPicked);
    Refresh(true);
}

void GoldenItemDisplay::OnGameActionProceeded(GameActionType type) {
    if (type != GameActionType::LevelStarted) return;
    Refresh(true);
    // Refresh has to come first because it decides whether the counter is active; without the
    // event there is no tutorial.
    if (GetNode().IsActive() && IsTutorialDue()) StartCollectionTutorial();
}

void GoldenItemDisplay::Refresh(bool isStartLevel) {
    // A reference, so that setting it to 0 resets the shared data and not a copy.
    int& count = DataManager::Transitioned().GoldenItemsEarnedInCurrentLevel;
    if (isStartLevel) {
        count = 0;
        // Asked at every level: the event can begin between two levels of one scene.
        const bool isEventActive = DataManager::Local().IsCollectionEventActive();
        GetNode().SetActive(isEventActive);
        if (isEventActive) _pill.icon->SetSprite(DataManager::Local().CurrentGoldenItemSprite());
    }
    _pill.count->SetText(std::to_string(count));
}

void GoldenItemDisplay::OnGoldenItemPicked(GoldenItem& goldenItem) {
    // The flow belongs to the item, so disposing of the item early also ends its flight, and it is
    // then not counted.
    goldenItem.StartFlow(Collect(goldenItem));
}

Task<> GoldenItemDisplay::Collect(Ref<GoldenItem> goldenItem) {
    constexpr float kSeconds = GOLDEN_ITEM_TWEEN_DURATION;
    Node& item = goldenItem->GetNode();
    item.SetParent(&GetNode());
    // An item's origin is at its feet.
    const float iconSize = _pill.icon->GetNode().SizeDelta().x;
    // The move lasts 1 second. The shrink waits 0.6 seconds and takes 0.4, so both end together,
    // with the item at half its scale.
    co_await Sequence(*goldenItem)
        .Append(Tweens::LocalMove(item, {0, -iconSize / 2, 0}, kSeconds).SetEase(Ease::OutCubic))
        .Join(Tweens::Scale(item, item.LocalScale() * 0.5f, 0.4f * kSeconds)
                  .SetDelay(0.6f * kSeconds)
                  .SetEase(Ease::InBack));

    _pill.sparkle->Play();
    ++DataManager::Transitioned().GoldenItemsEarnedInCurrentLevel;
    Refresh(false);
    // Comes last, as it ends the item's flows, and this is one of them.
    goldenItem->Dispose();
}

void GoldenItemDisplay::StartCollectionTutorial() {
    TutorialManager::Instance().StartGameplayTutorial({{
        .hasTextDisplay = true,
        .text = "Tap golden items to collect them and win prizes!",
        .onTutorialStepStartCallback = WhileAlive(this, [this] { OnCollectionTutorialStart(); }),
        .onTutorialStepEndCallback = WhileAlive(this, [this] { OnCollectionTutorialEnd(); }),
    }});
}

void GoldenItemDisplay::OnCollectionTutorialStart() {
    if (GoodsItem* golden = FirstGoldenItemInFront()) {
        TutorialManager::Instance().SetTutorialHandObj(&golden->GetNode());
        TutorialManager::Instance().SetTutorialHighlight(golden->GetNode());
    }
}

// The item is looked up afresh, since the one highlighted may be gone by now. The tutorial is
// marked as completed even if no golden item is found.
void GoldenItemDisplay::OnCollectionTutorialEnd() {
    if (GoodsItem* golden = FirstGoldenItemInFront()) golden->CheckMove();
    DataManager::Local().SetUpHasCompletedTutorial(LiveOpsType::Collection);
}

}  // namespace Game
