/*
 * Keeps idle touch effects in a queue and plays one at each pointer press. The front effect is
 * taken out, placed and switched on, which starts its timer; its end callback later puts it back
 * at the end of the queue.
 */
#include "game/hud/scenery/touch_effect_controller.h"

#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/prefab.h"
#include "game/kit/screen.h"

namespace Game {
namespace {

constexpr Engine::SortKey kAboveEverything{Engine::SortingLayer::Overlay, 30000};

}  // namespace

void TouchEffectController::DisplayTouchEffect(float x, float y) {
    // Five effects are busy for a second each, so a sixth press within that second finds the queue
    // empty and adds five more.
    if (_touchEffectsQueue.empty()) CreatePool();
    const Engine::Ref<TouchEffect> effect = _touchEffectsQueue.front();
    _touchEffectsQueue.pop_front();
    effect->GetNode().SetPosition({Engine::ScreenToWorld({x, y}), GetNode().Position().z});
    effect->SetVisibility(true);
}

void TouchEffectController::ReturnToPool(TouchEffect& effect) {
    effect.SetVisibility(false);
    _touchEffectsQueue.push_back(effect);
}

void TouchEffectController::CleanPool() {
    // Effects that are still playing are not in the queue: they survive this and come back to it
    // when they end.
    for (const auto& effect : _touchEffectsQueue) {
        effect->GetNode().Destroy();
    }
    _touchEffectsQueue.clear();
}

void TouchEffectController::OnCreate() {
    PersistentMonoSingleton::OnCreate();
    // On a canvas the ripples have one size in every scene, whatever its camera's units.
    Kit::MakeScreenCanvas(GetNode(), kAboveEverything);
    CreatePool();
}

void TouchEffectController::OnUpdate() {
    if (!Engine::Input::PointerWentDown()) return;
    const Engine::Vec2 point = Engine::Input::PointerPosition();
    DisplayTouchEffect(point.x, point.y);
}

void TouchEffectController::CreatePool() {
    for (int i = 0; i < _initialSpawnCount; ++i) {
        // Created inactive, so no timer starts before the callback is set and the effect is taken
        // from the queue.
        auto& effect = Engine::Instantiate(Engine::Prototype<TouchEffect>(), &GetNode(), Engine::Activation::Inactive);
        effect.OnEndEffectCallback = [this](TouchEffect& ended) { ReturnToPool(ended); };
        _touchEffectsQueue.push_back(effect);
    }
}

}  // namespace Game
