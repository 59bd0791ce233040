#include "engine/particles/particle_system.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "game/home/chests/popup_tween_reward.h"
#include "game/home/fx/tween_fx_manager.h"
#include "game/home/fx/tween_item_float_up.h"
#include "game/home/fx/tween_item_on_way_points.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

struct MoverLook {
    const char* key;
    Kit::Art picture;
    float size;
    MoveType moveType;
    // The x and y progress along the move.
    Engine::Curve x;
    Engine::Curve y;
    bool label;
    // Flights that start on a button of the main page's columns show their label beside it.
    bool fromColumn = false;
};

// Clear of the widest feature disc that a flight starts on.
constexpr float kLabelBesideColumn = 100;

// Eases out on one axis while the other runs straight, so that the icons swing on their way.
Engine::Curve EaseOut() {
    return Engine::Curve{{0, 0, 0, 2}, {1, 1, 0, 0}};
}
Engine::Curve EaseIn() {
    return Engine::Curve{{0, 0, 0, 0}, {1, 1, 2, 0}};
}

Engine::Prefab MoverPrefab(const MoverLook& look) {
    if (const Engine::Prefab known = Engine::Prefab::Find(look.key)) return known;
    return Engine::Prefab::Register(look.key, [look](Node& root) {
        root.SetSize({look.size, look.size});
        const Engine::Prefab particle(std::string(look.key) + "Particle", [look](Node& node) {
            node.SetSize({look.size, look.size});
            node.Add<Engine::Image>(look.picture.sprite).SetPreserveAspect(true);
            node.Add<TweenFXItem>();
        });
        Node& item = particle.Instantiate(&root, Engine::Activation::Inactive);
        Engine::Label* label = nullptr;
        if (look.label) {
            // On the burst rather than above it: a flight that starts from a popup's reward starts high on the main
            // page, where a label above it would stand over the offers' countdowns.
            label = &Kit::Pin(Kit::Text(root, "Value", "", Kit::Type::Outlined(64, Kit::Palette::kGold)), At::kCenter);
        }
        auto& mover = TweenFXMoveItem::Make(root, item, label);
        mover.moveType = look.moveType;
        mover.posXOverMoveTime = look.x;
        mover.posYOverMoveTime = look.y;
        if (look.fromColumn) mover.labelBeside = kLabelBesideColumn;
    });
}

TweenFXMoveItem& Mover(Node& parent, const MoverLook& look) {
    Node& node = MoverPrefab(look).Instantiate(&parent, Engine::Activation::Inactive);
    return *node.Get<TweenFXMoveItem>();
}

TweenItemOnWayPoints& WayPointFlyer(Node& parent) {
    const Engine::Prefab prefab("WayPointFlyer", [](Node& root) {
        root.SetSize({160, 160});
        auto& flyer = root.Add<TweenItemOnWayPoints>();
        flyer.moveType = MoveType::Jump;
        flyer.wayPoints = {{.targetScale = 1.3f, .moveSpeed = 1400},
                           {.targetScale = 0.6f, .moveSpeed = 2200, .posXCurve = EaseIn(), .delay = 0.3f}};
    });
    return *prefab.Instantiate(&parent, Engine::Activation::Inactive).Get<TweenItemOnWayPoints>();
}

TweenItemFloatUp& FloatUpFlyer(Node& parent) {
    const Engine::Prefab prefab("FloatUpFlyer", [](Node& root) {
        root.SetSize({160, 160});
        auto& flyer = root.Add<TweenItemFloatUp>();
        flyer.m_canvasGroup = root.Add<Engine::CanvasGroup>();
        flyer.m_moveDuration = 0.8f;
        flyer.m_fadeDuration = 0.8f;
        flyer.m_height = 300;
    });
    return *prefab.Instantiate(&parent, Engine::Activation::Inactive).Get<TweenItemFloatUp>();
}

}  // namespace

TweenFXManager& TweenFXManager::Build(Node& node) {
    auto& manager = node.Add<TweenFXManager>();
    manager.m_defaultStartPoint = Kit::Pin(Kit::Box(node, "DefaultStartPoint", {100, 100}), At::kCenter, {0, -60});

    const auto linear = Engine::Curve::Linear();
    manager.m_coinTweenFX = Mover(node, {"CoinFlight", "icons/coin", 96, MoveType::Liner, EaseOut(), linear, true});
    manager.m_anyTweenFX = Mover(node, {"RewardFlight", "icons/life", 110, MoveType::Liner, linear, EaseOut(), true});
    manager.m_starChestPointTweenFX =
        Mover(node, {"StarFlight", "icons/star", 84, MoveType::Jump, linear, linear, true, true});
    manager.m_piggyPointTweenFX =
        Mover(node, {"PiggyCoinFlight", "icons/coin", 80, MoveType::Jump, linear, linear, true, true});
    manager.m_levelChestPointTweenFX =
        Mover(node, {"LevelPointFlight", "icons/level_point", 96, MoveType::Jump, linear, linear, true, true});
    manager.m_chestTweenFX =
        Mover(node, {"ChestFlight", "icons/chest_level", 200, MoveType::SphericalLinear, linear, EaseOut(), false});
    manager.m_collectionItemCollect =
        Mover(node, {"CollectionItemFlight", "icons/parcel", 110, MoveType::Jump, linear, linear, false});
    manager.m_collectionRewardCollect =
        Mover(node, {"CollectionRewardFlight", "icons/gift", 130, MoveType::Liner, EaseOut(), linear, true});

    manager.m_itemOnWayPoints = {WayPointFlyer(node)};
    manager.m_itemFloatUps = {FloatUpFlyer(node)};
    // Bursts overlap when icons land close together, so the first is copied as needed.
    const Engine::Prefab burst("Burst", [](Node& root) { Kit::Particles(root, "Stars", Kit::Effects::StarBurst()); });
    Node& first = burst.Instantiate(&node, Engine::Activation::Inactive);
    manager.m_burstParticle = {*first.GetInChildren<Engine::ParticleSystem>(Engine::Search::IncludeInactive)};
    manager.m_popupTweenReward = PopupTweenReward::Create(node);
    return manager;
}

}  // namespace Game
