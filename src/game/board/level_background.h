// The shop behind the board: walls, ledge and awning, stretched to whatever the camera sees. The upper wall hides the
// shelves that wait above the ledge, and keeps taps off them.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class LevelBackground final : public Engine::Component {
public:
    // `root` stands at the world's origin.
    static LevelBackground& Build(Engine::Node& root);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void FitIfMoved();
    void Fit();

    Engine::Ref<Engine::SpriteRenderer> _lowerWall;
    Engine::Ref<Engine::SpriteRenderer> _upperWall;
    Engine::Ref<Engine::SpriteRenderer> _ledge;
    Engine::Ref<Engine::SpriteRenderer> _awning;
    Engine::Ref<Engine::BoxCollider2D> _tapShield;
    Engine::Rect _fittedView;
    Engine::Rect _fittedSafeArea;
};

}  // namespace Game
