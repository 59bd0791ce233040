// Brings the game up, step by step, and from then on keeps an eye on the network. It is made with the start scene and
// lasts for the whole run.
#pragma once

#include <functional>

#include "engine/core/device.h"
#include "engine/task/task.h"
#include "framework/common/singleton/mono_singleton.h"

namespace Game {

class GameBoostrap final : public Quendel::MonoSingleton<GameBoostrap> {
public:
    // The first state lasts while the texts load; start-up never waits for the network.
    enum class InitState : int32_t { WaitForOnline, InitServices, InitPlayerData, CheckNewVersion, Finished };

    std::function<void(InitState)> onInitStateChanged;

    InitState CurInitState() const { return m_curInitState; }
    void SetInitState(InitState state);
    bool Initialized() const { return m_curInitState == InitState::Finished; }
    // A step has thrown, so the state will stay where it is.
    bool HasFailed() const { return _hasFailed; }

    // As of the last look, which is at most three seconds of game time ago.
    bool IsOnline() const { return m_networkReachability != Engine::Reachability::NotReachable; }

private:
    void OnStart() override;

    Engine::Task<> Boot();
    Engine::Task<> InitializeAsync();
    Engine::Task<> UpdateInternetStateAsync();
    void InitIAP();

    InitState m_curInitState = InitState::WaitForOnline;
    Engine::Reachability m_networkReachability = Engine::Reachability::NotReachable;
    bool _hasFailed = false;
};

}  // namespace Game
