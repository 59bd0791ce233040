// Presents rewards that have already been granted as a closed chest: a tap bursts it open, the rewards spread out on a
// circle, and closing the popup flies them to their counters. A level or star chest offers a rewarded ad that grants
// the same rewards once more.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "framework/ui/panel_controller.h"
#include "game/config/records/reward_config.h"
#include "game/monetization/claim.h"
#include "game/shell/localization/localization_common.h"

namespace Engine {
class Animator;
class Label;
class ParticleSystem;
}  // namespace Engine

namespace Quendel {
class AnimEventListener;
class UICircleArranger;
}  // namespace Quendel

namespace Game {

class RewardView;

enum class ChestType : int32_t { DefaultGift = 0, LevelChest = 1, StarChest = 2 };

class PopupRewardChest final : public Quendel::PanelController {
public:
    // Which chest it shows. Build is the gift box.
    enum class Look { Gift, Race, Level, Star };

    static PopupRewardChest& Build(Engine::Node& root);
    // The other looks, each a prefab of its own: `PanelTemplate<PopupRewardChest>(PopupRewardChest::Variant(...))`.
    static Engine::Prefab Variant(Look look);

    // Right after the push, with rewards that have been granted.
    void Init(std::vector<RewardConfig> pRewards, ChestType type, std::string placement);
    // The one tap action: opens the closed chest, or closes the opened popup.
    void Back() override;
    void OnWatchAdsButtonClicked();

    bool Opened() const { return m_opened; }
    bool Opening() const { return m_opening; }
    bool WatchedAd() const { return m_watchedAd; }
    const std::vector<RewardConfig>& Rewards() const { return m_rewards; }

    // 0: the chest waits for its tap. Were it to open by itself, a tap meant to open it could land on the opened
    // chest and close it before the player saw what it held.
    float m_autoOpenAfter = 0;

protected:
    using Quendel::PanelController::Init;
    void BeforeShowing() override;
    void AfterHiding() override;
    void OnEnable() override;
    void OnDisable() override;
    // It pops in and shrinks away as the other popups do.
    Engine::Task<> IE_ShowFX() override;
    Engine::Task<> IE_HideFX() override;

private:
    static void BuildLook(Engine::Node& root, Look look);

    void OnUpdate() override;
    void OnAnimationEvent(const std::string& event);
    Engine::Task<> IE_SpreadRewards();
    void SetTapHint(LocalizationCommon::ID text);

    Engine::Ref<Engine::Animator> m_animChest;
    Engine::Ref<Quendel::AnimEventListener> m_animEvents;
    std::vector<Engine::Ref<RewardView>> m_rewardViews;
    Engine::Ref<Quendel::UICircleArranger> m_rwViewsAlignment;
    Engine::Ref<Engine::Label> m_txtTapToOpen;
    Engine::Ref<Engine::ParticleSystem> m_rewardOpenFx;
    Engine::Ref<Engine::Button> m_watchAdsButton;
    Engine::Ref<Engine::Node> m_continueGroup;

    bool m_opened = false;
    bool m_opening = false;
    std::vector<RewardConfig> m_rewards;
    float m_autoOpenCountdown = 0;
    ChestType m_chestType = ChestType::DefaultGift;
    bool m_watchedAd = false;
    // The content doubled by an ad, once for each showing.
    Claim m_doubling;
    bool m_adHandlerAdded = false;
    std::string m_screenPlacement;
};

}  // namespace Game
