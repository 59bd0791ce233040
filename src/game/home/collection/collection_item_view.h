// One milestone of the collection panel: its number, its reward, and whether it is locked, the current one, or done.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/config/records/reward_rows.h"

namespace Engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace Engine

namespace Game {

struct CollectionUpdatedEvent;

class CollectionItemView final : public Engine::Component {
public:
    static void Build(Engine::Node& root);

    Engine::Ref<Engine::Node> m_goActivated;
    Engine::Ref<Engine::Node> m_goCompleted;
    Engine::Ref<Engine::Node> m_goLock;
    Engine::Ref<Engine::Label> m_txtLevel;
    Engine::Ref<Engine::Label> m_txtRwValue;
    Engine::Ref<Engine::Image> m_imgRwIcon;
    Engine::Ref<Engine::Image> m_imgRwBg;
    Engine::Sprite m_sptFinalRwBg;
    Engine::Ref<Engine::ParticleSystem> m_availableEffect;

    const std::optional<CollectionMilestoneConfig>& Config() const { return m_config; }

    void Init(const CollectionMilestoneConfig& pConfig);
    void Refresh();
    void SetVisibility(bool visible);
    void OnCollectionUpdated(const CollectionUpdatedEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<CollectionMilestoneConfig> m_config;
};

}  // namespace Game
