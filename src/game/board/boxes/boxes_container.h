// The box row: it keeps its slots filled, opens more of them, tells items where they can go, and runs the magnet.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/board/boxes/box.h"
#include "game/level/animating_system.h"
#include "game/level/base_manager.h"

namespace Game {

class BoxSlot;
class FollowCanvasBounder;
class HorizontalGrid;
class PreviewBox;

class BoxesContainer final : public BaseManager, public IAnimate {
public:
    // The box slots that a level starts with.
    static constexpr int kOpenSlots = 2;

    // Builds the row and the preview under `root`, and the marker that they follow under `canvas`.
    static BoxesContainer& Build(Engine::Node& root, Engine::Node& canvas);

    static bool EnablePreviewBox();
    static float GetBoxSpacing(size_t boxCount);
    static Engine::Vec2 GetBoxOffSet(size_t boxCount);

    bool IsAnimating() const override;
    // No further place can be opened.
    bool IsFullSlot() const;
    const std::vector<Engine::Ref<BoxSlot>>& Slots() const { return _slots; }
    // The preview's box, then every box of the row.
    BoxList ActiveBoxes() const;
    // The boxes of the row that are not completed; and the same after the preview's box.
    BoxList ActualPlayingBoxes() const;
    BoxList VisiblePlayingBoxes() const;
    int RequiredMovesToCompleteAnyBox() const;
    // Never in a box that is sliding in or leaving; null when there is none.
    Hole* GetFreeHole(int32_t itemId) const;

    Engine::Task<> StartSpawnBox();
    Engine::Task<> CheckCreateBox(bool isStart, bool isAddingMoreBox);
    void OnBoxCompleted(Box& box);
    // False when no place is left to open. The next preview waits for `waitUntilFunc`, if there is one.
    bool AddMoreBox(std::function<bool()> waitUntilFunc = {});
    void OnUnlockAds(std::function<bool()> waitUntilFunc);

    void Initialize(Engine::CancelToken cancellationToken) override;
    void ReinitializeByLevelLoad(Engine::CancelToken cancellationToken) override;
    void HandleLevelStarted() override;
    void HandleLevelDisposed() override;
    void HandleMagnetBoosterTriggered() override;

private:
    void Run(Engine::Task<> task);
    void RegisterAnimating();
    BoxList RowBoxes() const;
    BoxList WithPreview(BoxList boxes) const;
    bool IsAnyBoxAnimating() const;
    bool CanTakePreviewBox() const;
    BoxSlot* FirstLockedSlot() const;

    void InstantiateSlots(int count, bool isSlotAds);
    bool KeepsRoomForPreview() const;
    void ApplyOffset(bool roomForPreview);
    void CentreOnceThePreviewHasGone();
    Engine::Sequence SlideSlotsIntoPlace();
    Engine::Task<> PlayStartLevelAnimation();
    Engine::Task<> FillSlots(bool isStart, bool isAddingMoreBox);
    bool IsStarved() const;
    Engine::Task<> RetryWhileStarved();
    void CheckRepositionSlot();
    void CheckEmptySlots();
    Engine::Task<> AdoptPreviewSlot(std::function<bool()> waitUntilFunc);
    Engine::Task<> RunMagnet();

    Engine::Ref<HorizontalGrid> _grid;
    Engine::Ref<FollowCanvasBounder> _followCanvasBounder;
    Engine::Ref<PreviewBox> _previewBox;
    std::vector<Engine::Ref<BoxSlot>> _slots;
    Engine::Flow _retry;
    bool _isAnimating = false;
};

}  // namespace Game
