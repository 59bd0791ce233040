/*
 * Checks how the race panel, the home strip and the start popup show the race kept in the
 * competition data. The tests change the round through the competition model, then open or refresh
 * a view and read its nodes. A round becomes Finished when the goal is reached and Rewarded at
 * EndRound, and what a view offers depends on that state. Moving values are read after time enough
 * for them to arrive, except where the way there is the point.
 */
#include "engine/core/time_span.h"
#include "engine/ui/label.h"
#include "framework/ui/buttons/just_button.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/home/race/panel_race.h"
#include "game/home/race/participant_record_ui.h"
#include "game/home/race/popup_race_start.h"
#include "game/home/race/race_bottom_ui.h"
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
    // The level is set before the round starts. At 20 the race is open, while a test further down
    // finds it still locked at 3.
    void SetUp() override {
        Launch();
        Player().CurrentLevel = 20;
        Local().CompetitionModel().StartNewRound();
    }

    static RaceRoundData& Round() { return Local().CompetitionData().race.round; }

    // The player always drives in the middle lane.
    static RaceLaneUI& MyLane(PanelRace& panel) { return *panel.Lanes().at(2); }

    // Made while the fixture is constructed, thus before SetUp launches the game, so creating a
    // screen must not depend on a launched game.
    PanelScreen* screen = &PanelScreen::Create();
};

TEST_F(RaceTrack, ACarDrivesOnFromWhereItWasDrawnAndCountsAsItGoes) {
    const int goal = Round().goal;
    // Two single points are added below. With a goal of 1 the first would already end the round.
    ASSERT_GE(goal, 2);
    Local().CompetitionModel().AddRaceScore(1);
    PanelRace& panel = screen->Open<PanelRace>();
    RunSeconds(1.5);
    // The filled part is score over goal: with a goal of 10, one point fills 0.1 of the lane.
    EXPECT_FLOAT_EQ(MyLane(panel).FillAmount(), 1.0f / float(goal));
    EXPECT_EQ(MyLane(panel).m_txtScore->Text(), "1");

    panel.Back();
    RunSeconds(1);
    Local().CompetitionModel().AddRaceScore(1);
    // The panel reference from the first opening is used on, as the screen shows the same panel
    // again. With a goal of 10 the car must now be between 0.1, less a margin for rounding, and
    // 0.2. A car sent off from the start would read about 0 and fail the lower bound.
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
        // Only the player has reached the goal, so the reward shows in lane 2 and in no other.
        EXPECT_EQ(lane.m_reward.node->IsActive(), i == 2) << i;
    }
    const RaceLaneUI_Reward& reward = MyLane(panel).m_reward;
    EXPECT_TRUE(reward.btnClaim->GetNode().IsActive());
    EXPECT_TRUE(reward.btnClaim->Enabled());
    EXPECT_TRUE(reward.txtClaim->GetNode().IsActive());
    // Showing the prize does not take it: the round stays Finished until it is ended.
    EXPECT_EQ(Round().State(), RaceRoundData::State_::Finished);

    // Once the prize is taken the button keeps its place, disabled and without its word.
    Local().CompetitionModel().EndRound();
    // The model was changed behind the open panel, and this makes the panel read the round's state
    // again.
    panel.Refresh();
    EXPECT_TRUE(reward.node->IsActive());
    EXPECT_TRUE(reward.btnClaim->GetNode().IsActive());
    EXPECT_FALSE(reward.btnClaim->Enabled());
    EXPECT_FALSE(reward.txtClaim->GetNode().IsActive());
    OfferScreenshot("race_rewarded");
}

TEST_F(RaceTrack, ARoundThatEndsWhileThePanelIsClosedOpensWithoutItsTimer) {
    PanelRace& panel = screen->Open<PanelRace>();
    // Taken once and read after both openings, which relies on the panel keeping its nodes while
    // closed.
    const Engine::Node& timer = *panel.GetNode().FindChild("SafeArea/Stage/Timer");
    RunSeconds(1);
    EXPECT_TRUE(timer.IsActive());
    panel.Back();
    RunSeconds(1);
    // Another racer reaches the goal while the panel is away.
    Local().CompetitionModel().AddRaceScore(Round().goal);
    ASSERT_EQ(Round().State(), RaceRoundData::State_::Finished);
    screen->Open<PanelRace>();
    // Read straight after the opening, with no time run in between, so the timer has to be off
    // from the start rather than vanish later.
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(RaceTrack, TheStripOffersJoinBetweenRoundsAndRanksTheRacersDuringOne) {
    // SetUp has started a round, so it is ended first to reach the pause between two rounds.
    Local().CompetitionModel().EndRound();
    ASSERT_EQ(Round().State(), RaceRoundData::State_::Rewarded);
    RaceBottomUI& strip = RaceBottomUI::Create(screen->GetNode(), false);
    RunFrames(2);
    EXPECT_TRUE(strip.m_joinContainer->IsActive());
    EXPECT_FALSE(strip.m_recordsContainer->IsActive());

    Local().CompetitionModel().StartNewRound();
    Local().CompetitionModel().AddRaceScore(1);
    // The strip was built while no round was running. Switching it off and on makes it read the
    // new one.
    strip.GetNode().SetActive(false);
    strip.GetNode().SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(strip.m_joinContainer->IsActive());
    ASSERT_TRUE(strip.m_recordsContainer->IsActive());
    int shown = 0;
    int mine = 0;
    for (const auto& row : strip.m_records) {
        // Rows that are switched off do not count, so the totals are what the player sees: five
        // racers, exactly one of them marked as the player.
        if (!row->GetNode().IsActive()) continue;
        ++shown;
        if (row->m_togMyRecord->IsOn()) ++mine;
    }
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(mine, 1);
    // The first row is the leader, with its badge.
    EXPECT_TRUE(strip.m_records.front()->m_imgRank->GetNode().IsActive());
}

// What the player typed is a name, not markup: it shows letter for letter, in the lane and in the home strip.
TEST_F(RaceTrack, ThePlayersNameShowsAsTyped) {
    // Mixes a closed tag with two that stay open. If a label took them for markup, its plain text
    // would shrink to "Ann!".
    const std::string typed = "<b>Ann</b><size=300%><color=red>!";
    Player().userName = typed;
    Local().CompetitionModel().AddRaceScore(1);
    PanelRace& panel = screen->Open<PanelRace>();
    RunSeconds(0.5);
    EXPECT_EQ(MyLane(panel).m_txtPlayerName->Block().PlainText(), typed);
    panel.Back();
    RunSeconds(1);

    RaceBottomUI& strip = RaceBottomUI::Create(screen->GetNode(), false);
    RunFrames(2);
    int mine = 0;
    for (const auto& row : strip.m_records) {
        // The player's row depends on the ranking, so it is found by its toggle and not by its
        // position.
        if (!row->GetNode().IsActive() || !row->m_togMyRecord->IsOn()) continue;
        ++mine;
        EXPECT_EQ(row->m_txtName->Block().PlainText(), typed);
    }
    // Guards the loop above: if no row were marked, the check of the name would never have run.
    EXPECT_EQ(mine, 1);
}

using RaceStrip = SavedGame;

TEST_F(RaceStrip, TheHomeStripWaitsForTheRaceToUnlock) {
    Launch();
    Player().CurrentLevel = 3;
    RaceBottomUI& strip = RaceBottomUI::Create(PanelScreen::Create().GetNode(), false);
    RunFrames(2);
    // At level 3 the race is still locked, and the strip has switched itself off within its first
    // frames.
    EXPECT_FALSE(strip.GetNode().IsActive());
}

// The week's end is kept on the local clock, so a zone west of UTC must not cut the countdown short.
using RaceWeek = SavedGame;

TEST_F(RaceWeek, TheRaceWeekRunsToMidnightOnTheLocalClockInAnyZone) {
    // Zone and time are set before the launch, so the game starts in them. Five hours west of UTC,
    // 3:00 on Monday is still 22:00 on Sunday, which leaves the two hours to local midnight that
    // the caption shows.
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
