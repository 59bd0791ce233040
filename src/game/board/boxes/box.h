// Collects one to three items of one ID. When it is full it closes, retires its items and leaves.
#pragma once

#include <cstdint>

#include "game/board/holes/box_hole.h"
#include "game/board/holes/hole_container.h"

namespace Game {

class BoxAnimation;

class Box : public HoleContainer<BoxHole> {
public:
    // Raised once the box has left, just before it is disposed.
    Engine::Event<Box&> OnBoxCompleted;

    int32_t ID() const { return _id; }
    // From the moment the last hole is linked.
    bool IsCompleted() const { return _isCompleted; }
    bool IsAnimating() const;
    BoxAnimation& Animation() const { return *_animation; }

    int SlotCount() const { return int(_holes.size()); }
    // A hole with an item on its way is not available as a slot, but still is as a link.
    int AvailableSlotCount() const;
    int AvailableLinkCount() const;
    // Null for another ID, or when none is free.
    Hole* GetFreeHole(int32_t itemId) const;

    virtual void InitBox(int32_t itemId) { SetID(itemId); }
    virtual void InitSortingLayers(int /*slotId*/) {}
    virtual void SetID(int32_t itemId) { _id = itemId; }
    virtual void SetPreviewStatus(bool /*isPreviewing*/) {}
    // Puts the body at rest, for a box that does not slide in.
    void OnLevelStart();

protected:
    void OnChildHoleChange(bool isLinking) override;
    void OnDispose() override;

    Engine::Ref<BoxAnimation> _animation;
    Engine::Ref<Engine::Node> _comboSpawn;

private:
    Engine::Task<> CompletedBox();
    void OnLidHitBox();
    void SpawnComboText() const;

    int32_t _id = 0;
    bool _isCompleted = false;
};

using BoxList = std::vector<Engine::Ref<Box>>;

}  // namespace Game
