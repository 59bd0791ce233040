/*
 * Presents granted rewards, then passes them on to the home root when the popup closes. Init
 * stores the rewards, hides the old views and locks the popup; SpawnRewards fills views, waits for
 * them to be arranged, shows the hint and unlocks. Back does nothing while locked, and otherwise
 * gathers the shown rewards and their icons for HomeUIRoot::TweenRewards.
 */
#include "game/home/reward/popup_reward.h"

#include <memory>

#include "engine/particles/particle_system.h"
#include "engine/scene/prefab.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/layout/ui_circle_arranger.h"
#include "game/home/home_ui_root.h"
#include "game/home/reward/reward_view.h"

namespace Game {
namespace {

constexpr float kHintDelay = 1;

}  // namespace

void PopupReward::Init(std::vector<RewardConfig> rewards) {
    m_rewards = std::move(rewards);
    m_showedRewards = false;
    // Inactive views count as free in SpawnRewards, so the last batch must be hidden first.
    for (const auto& view : m_rewardViews) {
        if (view) view->GetNode().SetActive(false);
    }
    if (m_txtTapToOpen) m_txtTapToOpen->GetNode().SetActive(false);
    Lock(true);
    // A popup that is already active gets no new OnEnable, so the routine starts here; otherwise
    // OnEnable starts it while m_showedRewards is still false.
    if (GetNode().IsActiveInHierarchy()) StartRoutine(SpawnRewards());
}

void PopupReward::OnEnable() {
    PanelController::OnEnable();
    if (!m_showedRewards) StartRoutine(SpawnRewards());
}

void PopupReward::OnDisable() {
    PanelController::OnDisable();
    if (m_rewardOpenFx) m_rewardOpenFx->GetNode().SetActive(false);
}

Engine::Task<> PopupReward::SpawnRewards() {
    m_showedRewards = true;
    if (m_rewardOpenFx) {
        m_rewardOpenFx->GetNode().SetActive(true);
        m_rewardOpenFx->Play();
    }
    if (!m_rewards.empty() && m_rwViewsAlignment && !m_rewardViews.empty()) {
        Engine::Node& holder = m_rwViewsAlignment->GetNode();
        for (const RewardConfig& reward : m_rewards) {
            RewardView* view = nullptr;
            for (const auto& candidate : m_rewardViews) {
                if (candidate && !candidate->GetNode().IsActive()) {
                    view = candidate.Get();
                    break;
                }
            }
            // With one view and three rewards, the first reward takes that view and the other two
            // get clones, which stay in the list for later batches.
            if (view == nullptr) {
                view = &Engine::Instantiate(*m_rewardViews.front(), &holder, Engine::Activation::Inactive);
                m_rewardViews.push_back(*view);
            }
            view->Init(reward);
            view->GetNode().SetLocalPosition({0, 0, 0});
            view->GetNode().SetActive(true);
        }
        // Shared, because the tween's callback and the wait below both hold the flag.
        auto arrived = std::make_shared<bool>(false);
        m_rwViewsAlignment->ArrangeFromCenterWithTween([arrived] { *arrived = true; });
        co_await Engine::When([arrived] { return *arrived; });
    }
    co_await Engine::Delay(kHintDelay);
    if (m_txtTapToOpen) m_txtTapToOpen->GetNode().SetActive(true);
    Lock(false);
}

std::vector<RewardView*> PopupReward::ShownViews() const {
    std::vector<RewardView*> shown;
    for (const auto& view : m_rewardViews) {
        if (view && view->GetNode().IsActive()) shown.push_back(view.Get());
    }
    return shown;
}

void PopupReward::Back() {
    if (m_locked) return;
    std::vector<RewardConfig> rewards;
    std::vector<Engine::Ref<Engine::Node>> from;
    // Gathered before the popup closes; entry i of from is the icon of entry i of rewards.
    for (RewardView* view : ShownViews()) {
        rewards.push_back(view->Reward());
        from.emplace_back(&view->ImgIcon().GetNode());
    }
    PanelController::Back();
    if (const Engine::Ref<HomeUIRoot> root = HomeUIRoot::Instance()) {
        root->TweenRewards(std::move(rewards), std::move(from));
    }
}

}  // namespace Game
