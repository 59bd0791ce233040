// The collection event's bar on the main page: this week's item, the items toward the current milestone, its reward
// and the time left. After a won level it fills as the level's items fly in, claims a completed milestone, shows the
// reward in the tween-reward popup, and starts again toward the next milestone.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/config/records/reward_rows.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Quendel {
class ProgressBar;
}

namespace Game {

class CollectionItemProgressBar final : public Engine::Component {
public:
    enum class State { None = 0, FillingBar = 1, CollectingReward = 2, Finished = 3 };

    // Fills `slot` on the main page.
    static CollectionItemProgressBar& Create(Engine::Node& slot);

    Engine::Ref<Quendel::ProgressBar> m_progressBar;
    Engine::Ref<Engine::Label> m_txtDuration;
    Engine::Ref<Engine::Image> m_imgArchivedItem;
    Engine::Ref<Engine::Node> m_futureRwGroup;
    Engine::Ref<Engine::Image> m_imgFutureRw;
    Engine::Ref<Engine::Label> m_txtFutureRw;
    Engine::Ref<Engine::Button> m_btnSelect;
    Engine::Ref<Engine::Node> m_main;
    Engine::Ref<Engine::Label> m_txtLock;

    bool Processing() const;
    int CurValue() const { return m_curValue; }
    Engine::Image& ImgArchivedItem() const { return *m_imgArchivedItem; }
    State CurState() const { return m_curState; }
    bool Transiting() const { return m_transiting; }

    void CheckUnlock();
    void RefreshNow();
    void SetValue(int pValue);
    void AddValue(int pValue) { SetValue(m_curValue + pValue); }
    void ClaimCollectionRewardAsync();
    void BtnSelect_Pressed();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Engine::Task<> IE_Countdown();
    Engine::Task<> IE_Claim();
    void SetBar(float fill, int value, int max);
    void ShowReward(const RewardConfig& reward, bool onlyLivesAsTime);
    void OnRewardArrived();

    std::optional<CollectionMilestoneConfig> m_collectionMilestone;
    bool m_transiting = false;
    int m_curValue = 0;
    State m_curState = State::None;
    Engine::Flow _countdown;
};

// "x100", or for a timed reward the time it gives: always, or only for unlimited lives.
std::string CollectionRewardText(const RewardConfig& reward, bool onlyLivesAsTime);

}  // namespace Game
