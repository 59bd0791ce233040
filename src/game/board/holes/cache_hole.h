// A place of the cache row: a plate that springs when an item lands, and flashes when it is the last one free.
#pragma once

#include "engine/tween/tween.h"
#include "game/board/holes/hole.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class CacheHole final : public Hole {
public:
    static CacheHole& Build(Engine::Node& root);

    Engine::Event<> OnCacheReceiveItem;

    // Records the present scale as the resting one.
    void InitCacheHole();
    // A locked place is hidden. One that opens shows at scale 0, until it pops out.
    bool IsLocked() const { return _isLocked; }
    void SetLockedStatus(bool isLocked);

    void PlaySpringAnimation();
    void PlayWarningAnimation();
    Engine::Sequence PlayPopOutAnimation();

    bool IsCacheHole() const override { return true; }
    void EndMoveItem(GoodsItem& goodsItem) override;
    void ResetHole() override;
    void PlayPoofVFX() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _flashWhiteSprite;
    Engine::Ref<Engine::SpriteRenderer> _glowYellowSprite;
    Engine::Ref<Engine::SpriteRenderer> _warningRedSprite;
    Engine::Ref<Engine::ParticleSystem> _poofVFX;
    Engine::Vec3 _originalLocalScale{1};
    bool _isLocked = false;
};

}  // namespace Game
