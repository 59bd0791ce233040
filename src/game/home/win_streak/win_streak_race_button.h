// The win-streak race's button on the main page: greyed with its unlock level until then, afterwards the time left
// in the day's race, "Finished", the wait until the next race, or "Start". A tap opens the board or the start popup.
#pragma once

#include "engine/task/task.h"
#include "game/home/main/teaseable_feature_button.h"

namespace Engine {
class Label;
}

namespace Game {

struct LevelChangedEvent;
struct LiveOpsOperationConfig;
struct WinStreakRaceUpdatedEvent;

class WinStreakRaceButton final : public TeaseableFeatureButton {
public:
    // A feature button in one of the main page's columns.
    static WinStreakRaceButton& Create(Engine::Node& parent);

    Engine::Ref<Engine::Label> m_txtDuration;

    bool IsEnabled() const override;
    int UnlockLevel() const override;
    int TeaseLevel() const override;

    void Refresh();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static LiveOpsOperationConfig OperationConfig();

    void OnClick();
    void OnWinStreakRaceChanged(const WinStreakRaceUpdatedEvent& event);
    void OnStageChanged(const LevelChangedEvent& event);
    Engine::Task<> IE_Timer();
};

}  // namespace Game
