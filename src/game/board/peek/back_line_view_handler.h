// The peek button. While it is held the front items fade away, line by diagonal line, and the back row lights up.
#pragma once

#include <vector>

#include "game/board/items/goods_item.h"

namespace Game {

enum class GameActionType : int32_t;

class BackLineViewHandler final : public Engine::Component,
                                  public Engine::PointerDownHandler,
                                  public Engine::PointerUpHandler {
public:
    // `root` is a child of the HUD's canvas. It is put at the left end of the ledge.
    static BackLineViewHandler& Build(Engine::Node& root);

    // A diagonal is the line y = -x + c.
    static float GetDiagonalLineCFromAPoint(Engine::Vec2 point);
    static float DistanceFromAPointToTheDiagonalLine(float c, Engine::Vec2 point);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    struct DiagonalLine {
        float c = 0;
        ItemList items;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    // Keeps it at the same height on the board, whatever the window's shape.
    void StandOnTheLedge();
    void OnGameActionProceeded(GameActionType gameActionType);
    void OnFreeCacheHoleCountChanged(int freeCacheHoleCount);

    void StartBacklineView();
    void EndBacklineView();
    void GroupIntoLines(const ItemList& items);
    void Fade(float frontAlpha, Engine::Tween (GoodsItem::*tintBackItem)(float));

    Engine::Rect _fittedView{};
    Engine::Ref<Engine::Node> _face;
    Engine::Ref<Engine::Node> _handObj;
    std::vector<Engine::Tween> _itemTweens;
    // From the upper right to the lower left.
    std::vector<DiagonalLine> _diagonalLines;
    float _buttonHeldElapsedTime = 0;
    bool _isButtonHeld = false;
    bool _isActivated = false;
    // The hint's hand is called for; it shows while no tutorial runs.
    bool _hintWanted = false;
};

}  // namespace Game
