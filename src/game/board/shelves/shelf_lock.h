// The look of a locked shelf: a pane of glass, and a padlock that cracks further with every turn counted down.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Game {

class ShelfLock final : public Engine::Component {
public:
    static ShelfLock& Build(Engine::Node& root);

    // Whole and at rest.
    void Show();
    void Hide();
    // Below four turns the padlock takes a blow.
    void ShowTurns(int turns);
    // The padlock gives way, then the glass shatters.
    Engine::Task<> Break();

private:
    void BuildPadlock();
    void BuildClips();
    void SetShown(bool isShown);

    Engine::Ref<Engine::SpriteRenderer> _glass;
    Engine::Ref<Engine::SpriteRenderer> _body;
    Engine::Ref<Engine::WorldText> _turnsText;
    Engine::Ref<Engine::Node> _padlock;
    Engine::Ref<Engine::Node> _adBadge;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::ParticleSystem> _chips;
    Engine::Ref<Engine::ParticleSystem> _wreckage;
};

}  // namespace Game
