// The counter of the golden items collected in the level. It also teaches them, on the level that unlocks them.
#pragma once

#include "engine/task/task.h"
#include "game/board/counters/counter_pill.h"

namespace Game {

class GoldenItem;
enum class GameActionType : int32_t;

class GoldenItemDisplay final : public Engine::Component {
public:
    static constexpr float GOLDEN_ITEM_TWEEN_DURATION = 1;

    // `root` is a child of the HUD's canvas, or of its safe area. It is put below the star counter.
    static GoldenItemDisplay& Build(Engine::Node& root);

    void Refresh(bool isStartLevel);
    void OnCollectionTutorialStart();
    void OnCollectionTutorialEnd();

private:
    void OnStart() override;
    void OnGameActionProceeded(GameActionType type);
    void OnGoldenItemPicked(GoldenItem& goldenItem);
    Engine::Task<> Collect(Engine::Ref<GoldenItem> goldenItem);
    void StartCollectionTutorial();

    CounterPill _pill;
};

}  // namespace Game
