// The end screen of a won level. It reveals the progress to the next unlock and the level's coins, pays them when they
// are claimed, with or without an ad, and sends the player on. Only a claim closes it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/hud/win/feature_milestones.h"
#include "game/kit/animated_panel_controller.h"
#include "game/level/game_action_type.h"
#include "game/monetization/claim.h"

namespace Engine {
class Image;
class Label;
class Slider;
class Typewriter;
}  // namespace Engine

namespace Game {

class CoinBar;
namespace Kit {
class KeepAbove;
}

class RewardPanel final : public AnimatedPanelController {
public:
    static RewardPanel& Build(Engine::Node& root);

    // A tap on the dimmer comes here.
    void Back() override {}

private:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BeforeHiding() override;
    void BtnBack_Pressed() override {}

    // reward_panel_layout.cpp
    void BuildHeading(Engine::Node& stage);
    void BuildFeatureGroup(Engine::Node& stage);
    void BuildRewardGroup(Engine::Node& stage);

    Engine::Task<> PlayRewardPanelSequenceAsync(std::optional<FeatureProgress> feature);
    Engine::Task<> TypeHeading();
    Engine::Task<> RevealFeature(FeatureProgress feature);
    void SetUpAdOffer();
    void HideBlocks();

    void OnClaimButtonClick();
    void OnClaimAdButtonClick();
    // Pays the reward when the ad is over; the panel's claim decides whether it may.
    std::function<void()> ClaimWhenDone(float rwMul);
    void ClaimRewards(float rwMul);
    void ContinueOnAutoPlay();
    // Where the claim sends the player: home, or on to the next level.
    GameActionType NextAction() const;
    void PayAndLeave(int coins, std::string_view groupPlacement, std::string_view placement, GameActionType next);
    void Pay(int coins, std::string_view groupPlacement, std::string_view placement);
    void Leave(GameActionType next);

    std::vector<Engine::Ref<Engine::Typewriter>> _levelCompletedTWs;
    // Holds the feature block's room on the screen until the block is revealed.
    Engine::Ref<Engine::Node> _featureSlot;
    Engine::Ref<Engine::Node> _featureGroup;
    Engine::Ref<Engine::Slider> _newFeatureBar;
    Engine::Ref<Engine::Image> _newFeatureIcon;
    Engine::Ref<Engine::Label> _newFeatureProgressText;
    Engine::Ref<Engine::Node> _rewardGroup;
    Engine::Ref<Engine::Label> _rwBaseText;
    Engine::Ref<Engine::Label> _rwCoinText;
    Engine::Ref<CoinBar> _multiplierBar;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Button> _claimAdButton;

    // Where the stage stands: above the booster bar of the level's screen.
    Engine::Ref<Kit::KeepAbove> _room;
    int _baseCoinReward = 20;
    Claim _claim;
    Engine::Flow _autoPlayClaim;
};

}  // namespace Game
