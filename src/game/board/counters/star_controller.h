// Flies a star from every completed item to the level's star counter.
#pragma once

#include "engine/core/math.h"
#include "engine/task/task.h"
#include "game/level/base_manager.h"

namespace Game {

class StarDisplay;

class StarController final : public BaseManager {
public:
    // From the top left corner of the safe area to the counter's icon.
    static constexpr Engine::Vec2 kCounterPosition{76, -84};

    // `root` is a child of the HUD's canvas, or of its safe area. The counter is put in its top left corner.
    static StarController& Build(Engine::Node& root);
    Engine::Node& Counter() const;

    void OnCollectStar(const GoodsItem& item);

    void Initialize(Engine::CancelToken cancellationToken) override;
    void ReinitializeByLevelLoad(Engine::CancelToken cancellationToken) override;
    void HandleItemCompleted(GoodsItem& item) override;
    void HandleLevelDisposed() override;

private:
    Engine::Task<> FlyStar(Engine::Vec2 from);

    Engine::Ref<StarDisplay> _starDisplay;
    Engine::Ref<Engine::Node> _targetStar;
};

}  // namespace Game
