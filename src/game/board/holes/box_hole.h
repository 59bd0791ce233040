// A place in a box. While it is empty it shows a faint picture of the item that it wants.
#pragma once

#include "engine/render/sprite.h"
#include "game/board/holes/hole.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class BoxHole final : public Hole {
public:
    static BoxHole& Build(Engine::Node& root);

    void SetSprite(Engine::Sprite sprite);
    int SpriteSortingOrder() const;
    void SetSpriteSortingOrder(int order);

    void LinkItem(GoodsItem& item) override;
    void ResetHole() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _itemFadeSprite;
    Engine::Vec3 _originalScale{1};
};

}  // namespace Game
