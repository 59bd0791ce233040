/*
 * Checks the win streak race from the recorded results to the board and popups that present them.
 * Results go into the competition model first, and nothing is shown for them until a board opens,
 * which then plays them step by step and moves the race's processed score and state on. Most tests
 * therefore record a run, show the board until it is at rest, and then read the race data. Others
 * look at how often the board repaints, at leaving it halfway, and at the popups for starting and
 * getting ready.
 */
#include <algorithm>
#include <set>

#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/picture_cache.h"
#include "game/config/ab_test_manager.h"
#include "game/home/win_streak/panel_win_streak_race.h"
#include "game/home/win_streak/popup_win_streak_race_ready.h"
#include "game/home/win_streak/popup_win_streak_race_reward.h"
#include "game/home/win_streak/popup_win_streak_race_start.h"
#include "game/home/win_streak/sink_avatar.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"
#include "support/find_named.h"
#include "support/panel_screen.h"
#include "support/saved_game.h"
#include "support/screenshot.h"

namespace Game {
namespace {

using namespace Testing;
using State = WinStreakRaceData::State_;

class WinStreakBoard : public SavedGame {
protected:
    // A race is already running when a test begins. Its tutorial flag is set after the start, on
    // the race data that the tests then use.
    void SetUp() override {
        Launch();
        Player().CurrentLevel = 40;
        Model().StartNewWinStreakRace();
        Race().completedTut = true;
    }

    static CompetitionModel& Model() { return Local().CompetitionModel(); }
    static WinStreakRaceData& Race() { return Local().CompetitionData().winStreakRace; }

    // Only writes results to the model, with a loss as one more result after the wins: three wins
    // and a loss make four. Within this fixture Play(7) means seven wins and not seven seconds;
    // time is run with RunSeconds.
    void Play(int wins, bool thenLose = false) {
        for (int i = 0; i < wins; ++i)
            Model().AddWinStreakRaceScore(true);
        if (thenLose) Model().AddWinStreakRaceScore(false);
    }

    // Opens the board and waits, for at most 60 s, until all recorded results have been played out
    // on it. A test that needs the board in mid-animation has to open it directly.
    PanelWinStreakRace& ShowBoard() {
        PanelWinStreakRace& board = screen->Open<PanelWinStreakRace>();
        EXPECT_TRUE(RunUntil([&board] { return !board.IsAnimating(); }, 60));
        return board;
    }

    // Empties the whole stack from the top, because another panel may lie over the board. Each
    // panel gets a second to hide before the next one is asked to go back.
    void Close(PanelWinStreakRace& board) {
        while (screen->TopPanel() != nullptr) {
            screen->TopPanel()->Back();
            RunSeconds(1);
        }
        (void)board;
    }

    // Created together with the fixture object, and so before SetUp launches the game.
    PanelScreen* screen = &PanelScreen::Create();
};

TEST_F(WinStreakBoard, ChoosesTheSameOpponentsForARaceAndEveryScoreBeforeASecondOfOne) {
    PanelWinStreakRace& board = ShowBoard();
    OfferScreenshot("win_streak_board");
    // Held beyond the closing of this board, to be compared with the choice of the next one.
    const auto first = board.SelectedRecords();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_TRUE(first[0].IsMyRecord());
    // The player's own record always comes first and is left out of the order; the nine opponents
    // after it are sorted among themselves.
    EXPECT_TRUE(std::ranges::is_sorted(first.begin() + 1, first.end(),
                                       [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; }));

    // Every run length from 1 to the goal is held by some opponent, so nine picks cover seven of them.
    std::set<int> scores;
    for (size_t i = 1; i < first.size(); ++i)
        scores.insert(first[i].Score());
    EXPECT_EQ(scores.size(), 7u);

    Close(board);
    // A new showing in the same race must pick equal records in equal order, so the choice may not
    // be drawn afresh each time the board opens.
    EXPECT_EQ(ShowBoard().SelectedRecords(), first);
}

// The lava under all of the board repaints the screen with all that lies over it at each of its moves: at rest it moves
// five times a second, and the header's and the status's many layers are each shown as one picture.
TEST_F(WinStreakBoard, AtRestTheLavaRepaintsTheScreenFiveTimesASecondUnderPicturedHeaderAndStatus) {
    PanelWinStreakRace& board = ShowBoard();
    // Sixty frames pass uncounted, with the shown region read in each as in the counted loop, so
    // that the count starts from a board at rest.
    for (int frame = 0; frame < 60; ++frame) {
        ShowFrame();
        Engine::Renderer::Shown();
    }
    int repaints = 0;
    for (int frame = 0; frame < 120; ++frame) {
        ShowFrame();
        if (!Engine::Renderer::Shown().IsEmpty()) ++repaints;
    }
    // 120 frames are two seconds, and five moves a second make ten. One more or less is allowed
    // for where the window begins between two moves.
    EXPECT_GE(repaints, 9);
    EXPECT_LE(repaints, 11);
    for (const char* name : {"Header", "Status"}) {
        const Engine::Node* node = FindNamed(board.GetNode(), name);
        ASSERT_NE(node, nullptr) << name;
        const auto* picture = node->Get<Engine::PictureCache>();
        ASSERT_NE(picture, nullptr) << name;
        // Having the cache component is not enough: it must really have been shown as a picture.
        EXPECT_TRUE(picture->WasPictured()) << name;
    }
}

TEST_F(WinStreakBoard, ALostRunSinksThePlayerAndClosesTheRace) {
    Play(3, true);
    PanelWinStreakRace& board = ShowBoard();
    OfferScreenshot("win_streak_board_failed");
    EXPECT_EQ(Race().processedScore, 4);
    // The race ends in this state after a loss too, so the state alone does not tell that coins
    // were paid.
    EXPECT_EQ(Race().State(), State::Rewarded);
    EXPECT_FLOAT_EQ(Race().newRoundCountdown, 1800);
    EXPECT_TRUE(board.GetNode().FindChild("SafeArea/Status/Failed")->IsActive());
    EXPECT_FALSE(board.GetNode().FindChild("SafeArea/Status/GoOn")->IsActive());
}

TEST_F(WinStreakBoard, ASevenWinRunIsPaidOnceWithTheRewardPopupOverTheBoard) {
    Play(7);
    // Taken before the board opens, since it is the board's showing that pays.
    const int coins = Local().CurrentCoins();
    PanelWinStreakRace& board = ShowBoard();
    // The cast gives null when some other panel is on top, and the assertion then ends the test
    // before the popup's fields are read.
    const auto* popup = dynamic_cast<PopupWinStreakRaceReward*>(board.TopPanel());
    ASSERT_NE(popup, nullptr);
    RunSeconds(1);
    OfferScreenshot("win_streak_reward");
    const int winners = int(popup->m_records.size());
    EXPECT_GE(winners, 9);
    // The prize is shared out: its full value is divided by the number of records in the popup.
    EXPECT_EQ(popup->m_coinReward, ABTestManager::Instance().LavaQuestRewards().Value() / winners);
    EXPECT_EQ(Local().CurrentCoins(), coins + popup->m_coinReward);
    EXPECT_EQ(Race().State(), State::Rewarded);

    const int paid = Local().CurrentCoins();
    Close(board);
    // The race is already closed by now. Showing its board once more must leave the balance as it
    // was.
    ShowBoard();
    EXPECT_EQ(Local().CurrentCoins(), paid);
}

TEST_F(WinStreakBoard, LeavingInMidSinkLeavesNoPoolForTheNextShowingToWaitOn) {
    Play(2, true);
    // Opened without ShowBoard, which would wait until the sinking is over.
    PanelWinStreakRace& board = screen->Open<PanelWinStreakRace>();
    // Into the first step, while avatars are in the lava.
    ASSERT_TRUE(RunUntil([&board] {
        return std::ranges::any_of(board.GetNode().GetAllInChildren<SinkAvatar>(),
                                   [](const SinkAvatar* sink) { return sink->GetNode().IsActive(); });
    }));
    // The lock is lifted by hand so that Back is accepted while the steps are still playing.
    board.Lock(false);
    board.Back();
    RunSeconds(1);
    ASSERT_FALSE(board.Displayed());

    // Were something left behind by the interrupted showing, the wait for the end of the animation
    // would run out here. All three results, two wins and the loss, must be processed.
    ShowBoard();
    EXPECT_EQ(Race().processedScore, 3);
    EXPECT_EQ(Race().State(), State::Rewarded);
}

TEST_F(WinStreakBoard, TheStartPopupWaitsOutTheBreakAfterARaceAndOffersJoinOnlyThen) {
    Play(1, true);
    // The board has to play the loss before the start popup has a finished race and a break to
    // show.
    ShowBoard();
    while (screen->TopPanel() != nullptr) {
        screen->TopPanel()->Back();
        RunSeconds(1);
    }
    PopupWinStreakRaceStart& start = screen->Open<PopupWinStreakRaceStart>();
    Engine::Node& wait = *start.GetNode().FindChild("Popup/Actions/Wait");
    Engine::Node& ready = *start.GetNode().FindChild("Popup/Actions/Ready");
    EXPECT_TRUE(wait.IsActive());
    EXPECT_FALSE(ready.IsActive());
    EXPECT_EQ(wait.FindChild("Message")->Get<Engine::Label>()->Text(), "You failed! Try again in:");
    OfferScreenshot("win_streak_start_wait");

    start.Back();
    RunSeconds(1);
    // Takes the whole break of 1800 s off at once. The popup was closed before and is opened anew,
    // so its nodes are looked up again as well.
    Race().ShortenWait(1800);
    PopupWinStreakRaceStart& again = screen->Open<PopupWinStreakRaceStart>();
    EXPECT_FALSE(again.GetNode().FindChild("Popup/Actions/Wait")->IsActive());
    EXPECT_TRUE(again.GetNode().FindChild("Popup/Actions/Ready")->IsActive());
}

TEST_F(WinStreakBoard, TheReadyPopupGathersEveryoneAndGivesBackItsCloseButton) {
    PopupWinStreakRaceReady& ready = screen->Open<PopupWinStreakRaceReady>();
    const Engine::Label& count = *ready.GetNode().FindChild("Popup/Card/Crowd/Count/Players")->Get<Engine::Label>();
    // The count may already stand at its end when it is first read; otherwise it has to begin with
    // one player.
    EXPECT_TRUE(count.Text().starts_with("1/") || count.Text() == "100/100");
    ASSERT_TRUE(RunUntil([&count] { return count.Text() == "100/100"; }, 10));
    EXPECT_TRUE(ready.btnBack->GetNode().IsActive());
    OfferScreenshot("win_streak_ready");
}

}  // namespace
}  // namespace Game
