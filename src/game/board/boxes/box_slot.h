// One place in the box row. It makes and holds one box at a time; an ad slot stays locked until it is paid for.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/task/task.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class Box;

class BoxSlot final : public Engine::Component, public Engine::PointerClickHandler {
public:
    static BoxSlot& Build(Engine::Node& root);
    // A slot that is set up, as the last child of `parent`.
    static BoxSlot& Create(Engine::Node& parent, int id, bool isSlotAds);

    void InitSlot(bool isSlotAds);
    int SlotId() const { return _slotId; }
    void SetID(int id);

    Game::Box* Box() const { return _box.Get(); }
    bool IsFree() const { return !_box; }
    bool IsSlotAds() const { return _isSlotAds; }
    bool IsUnlocked() const { return !_isSlotAds || _isUnlockAds; }
    bool AdsGroupVisibility() const { return _containerAds->IsActive(); }
    // An offer shown over a box that is sliding in comes in with it.
    void SetAdsGroupVisibility(bool isVisible);

    // Gives no box when no item needs one. An added box takes the kind that the cache holds most of.
    Engine::Task<Engine::Ref<Game::Box>> CreateBox(bool isStart, bool isAddingMoreBox, bool awaitAppear);
    Engine::Task<Engine::Ref<Game::Box>> CreateBoxWithColor(int32_t itemId, int count);
    Engine::Task<> ReceiveExternalBox(Engine::Ref<Game::Box> box);
    void RegisterBox(Game::Box& box);
    Game::Box* DetachCurrentBox();
    void ResetSlot();

    void UnlockAds(std::function<bool()> waitUntilFunc = {});
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnBoxLeft(Game::Box& box);
    void KeepOfferOverBox();
    void OnAdWatched();

    Engine::Ref<Engine::Node> _containerAds;
    Engine::Ref<Engine::SpriteRenderer> _boxAdsRenderer;
    Engine::Ref<Engine::SpriteRenderer> _adIconRenderer;
    Engine::Ref<Game::Box> _box;
    int _slotId = 0;
    bool _isSlotAds = false;
    bool _isUnlockAds = false;
};

}  // namespace Game
