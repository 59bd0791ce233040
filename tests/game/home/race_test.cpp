#include "engine/core/time_span.h"
#include "engine/ui/label.h"
#include "framework/ui/buttons/just_button.h"
#include "game/home/race/panel_race.h"
#include "game/home/race/popup_race_start.h"
#include "game/home/race/race_lane_ui.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"
#include "support/panel_screen.h"
#include "support/saved_game.h"
#include "support/screenshot.h"

namespace Game {
namespace {

using namespace Testing;

class RaceTrack : public SavedGame {
protected:
    void SetUp() override {
        Launch();
        Player().CurrentLevel = 20;
        Local().CompetitionModel().StartNewRound();
    }

    static RaceRoundData& Round() { return Local().CompetitionData().race.round; }

    // The player always drives in the middle lane.
    static RaceLaneUI& MyLane(PanelRace& panel) { return *panel.Lanes().at(2); }

    PanelScreen* screen = &PanelScreen::Create();
};

TEST_F(RaceTrack, ACarDrivesOnFromWhereItWasDrawnAndCountsAsItGoes) {
    const int goal = Round().goal;
    ASSERT_GE(goal, 2);
    Local().CompetitionModel().AddRaceScore(1);
    PanelRace& panel = screen->Open<PanelRace>();
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(MyLane(panel).FillAmount(), 1.0f / float(goal));
    EXPECT_EQ(MyLane(panel).m_txtScore->Text(), "1");

    panel.Back();
    RunSeconds(1);
    Local().CompetitionModel().AddRaceScore(1);
    screen->Open<PanelRace>();
    // On its way from the last drawn place, not from the start.
    EXPECT_GT(MyLane(panel).FillAmount(), 1.0f / float(goal) - 1e-4f);
    EXPECT_LT(MyLane(panel).FillAmount(), 2.0f / float(goal));
    RunSeconds(1.5);
    OfferScreenshot("race_racing");
    EXPECT_FLOAT_EQ(MyLane(panel).FillAmount(), 2.0f / float(goal));
    EXPECT_EQ(MyLane(panel).m_txtScore->Text(), "2");
}

TEST_F(RaceTrack, TheWinnersLaneOffersTheChestAndOnlyThePlayersOffersTheClaim) {
    Local().CompetitionModel().AddRaceScore(Round().goal);
    ASSERT_EQ(Round().State(), RaceRoundData::State_::Finished);
    PanelRace& panel = screen->Open<PanelRace>();
    RunSeconds(1.5);
    OfferScreenshot("race_finished");
    for (size_t i = 0; i < panel.Lanes().size(); ++i) {
        const RaceLaneUI& lane = *panel.Lanes()[i];
        EXPECT_EQ(lane.m_reward.node->IsActive(), i == 2) << i;
    }
    EXPECT_TRUE(MyLane(panel).m_reward.btnClaim->GetNode().IsActive());
    EXPECT_EQ(Round().State(), RaceRoundData::State_::Finished);
}

// The week's end is kept on the local clock, so a zone west of UTC must not cut the countdown short.
using RaceWeek = SavedGame;

TEST_F(RaceWeek, TheRaceWeekRunsToMidnightOnTheLocalClockInAnyZone) {
    clock->SetUtcOffset(Engine::TimeSpan::FromHours(-5));
    clock->SetUtcNow({2026, 3, 9, 3});
    Launch();
    Player().CurrentLevel = 20;
    Local().CompetitionModel().LoadRace();
    PanelScreen& screen = PanelScreen::Create();
    PopupRaceStart& popup = screen.Open<PopupRaceStart>();
    EXPECT_EQ(popup.GetNode().FindChild("Popup/Card/Duration/Caption")->Get<Engine::Label>()->Text(), "2h");
}

}  // namespace
}  // namespace Game
