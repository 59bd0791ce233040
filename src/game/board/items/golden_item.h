// An item of the weekly collection. It matches no box: a tap sends it to its counter.
#pragma once

#include "game/board/items/goods_item.h"

namespace Game {

class GoldenItem final : public GoodsItem {
public:
    static GoldenItem& Build(Engine::Node& root);

    float InShelfScale() const override { return 1; }
    int SortingOrderTutorial() const { return SortingOrderBox(); }
    void SetSortingOrderTutorial(int order);

    void InitItem() override;
    void SetID(int32_t id, bool generateSpriteImmediately) override;
    void GenerateSprite() override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void CheckMove() override;

private:
    void OnDispose() override;

    Engine::Ref<Engine::Node> _shineVFX;
};

}  // namespace Game
