// One of the buttons under the board. It shows its booster's stock or its lock, and a tap uses one, asks for more, or
// says why it cannot.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "game/config/ids.h"
#include "game/level/tutorial/tutorial_step_config.h"

namespace Engine {
class Label;
class ParticleSystem;
}  // namespace Engine

namespace Game {

struct ClaimRewardsEvent;

class BoosterButton final : public Engine::Component {
public:
    // Named after its booster: "TrayButton", "ShoppingCartButton".
    static BoosterButton& Create(Engine::Node& parent, IDs::Booster type);

    explicit BoosterButton(IDs::Booster type) : _boosterType(type) {}

    // Raised by a tap with none left.
    Engine::Event<IDs::Booster> OnBuyBoosterPanelRequest;

    IDs::Booster Type() const { return _boosterType; }
    std::string BoosterName() const;

    void Init();
    void SetLocked(bool isLocked);

    // Shown once in the life of a save. Its step calls the other two.
    void StartBoosterTutorial();
    void TrackTutorialStart();
    void OnTutorialFinish();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardsClaimed(const ClaimRewardsEvent& /*event*/) { UpdateBoosterAmount(); }
    void OnCurrencyUpdated(IDs::Currency type, int amount, bool isAdd);
    void UpdateBoosterAmount();

    void OnClickBoosterButton();
    bool CheckCanUseBooster() const;
    void UseBooster();

    IDs::Booster _boosterType;
    TutorialSequence _unlockTutorial;
    Engine::Ref<Engine::Label> _amountText;
    Engine::Ref<Engine::Node> _enabledGroup;
    Engine::Ref<Engine::Node> _lockedGroup;
    Engine::Ref<Engine::Label> _lockText;
    Engine::Ref<Engine::Node> _amountPanelObject;
    Engine::Ref<Engine::Node> _plusIconObject;
    Engine::Ref<Engine::ParticleSystem> _unlockVFX;
    Engine::Ref<Engine::Button> _useBoosterButton;
    bool _isLocked = false;
};

}  // namespace Game
