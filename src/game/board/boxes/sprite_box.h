// The look of a box: a body and a lid in the item's colour, a shine, and a shade for when it is only a preview.
#pragma once

#include "game/board/boxes/box.h"

namespace Engine {
class SpriteMask;
}

namespace Game {

class SpriteBox final : public Box {
public:
    static SpriteBox& Build(Engine::Node& root, int size);

    // Slots further left draw in front, so a new box that slides in from the left passes behind their boxes. A slot id
    // of -1 draws in front of every slot and of the items in their boxes, under the lid of one that closes.
    void InitSortingLayers(int slotId) override;
    void SetID(int32_t itemId) override;
    void SetPreviewStatus(bool isPreviewing) override;

private:
    void OnDispose() override;
    void BuildClosing(Engine::Node& closing, float width);
    void ShiftSortingOrders(int shift);

    Engine::Ref<Engine::SpriteMask> _shineMask;
    Engine::Ref<Engine::SpriteRenderer> _shineRenderer;
    Engine::Ref<Engine::SpriteRenderer> _lidRenderer;
    Engine::Ref<Engine::SpriteRenderer> _boxRenderer;
    Engine::Ref<Engine::SpriteRenderer> _handleRenderer;
    Engine::Ref<Engine::SpriteRenderer> _previewDarkener;
};

}  // namespace Game
