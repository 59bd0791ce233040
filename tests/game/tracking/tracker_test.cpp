/*
 * Checks what reaches the analytics service when the game logs a record, by reading back the local
 * event log. A record's set fields become text parameters, and the user properties go out along
 * with the events. On the way a report can be held until the last open hold ends, kept back when a
 * save failed, or dropped by a rule such as the level limit or a remote switch. Most tests let the
 * service start first, because what is logged before that is lost.
 */
#include "game/tracking/tracker.h"

#include "game/data/data_manager.h"
#include "game/liveops/competition/competition_model.h"
#include "services/local/event_log.h"
#include "support/analytics_fixture.h"

namespace Game {
namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using Tracking = Testing::AnalyticsFixture;

// The parameters of each logged event of that name, or just one of them.
std::vector<std::string> Sent(std::string_view event, std::string_view parameter = {}) {
    std::vector<std::string> sent;
    // Entries are taken in the order of the log, so an ElementsAre on the result checks the order
    // of sending as well as the number.
    for (const Json& entry : Services::EventLog::Read("event")) {
        if (entry["name"].AsString() != event) continue;
        sent.push_back((parameter.empty() ? entry["parameters"] : entry["parameters"][parameter]).ToString());
    }
    return sent;
}

TEST_F(Tracking, ARecordSendsWhatIsSetInOrderAndThenTheUserProperties) {
    using Level = Feature_LEVEL_TRACK;
    Launch();
    // No time has run yet, so the service is not ready. The event is missing from the list below:
    // it is dropped, not sent later.
    Tracker::LogEvent(Level{.level = "before the service is ready"});
    Testing::RunSeconds(1);

    Player().CurrentLevel = 12;
    // An empty mode is set and therefore sent, while a step of "NONE" is left out. The duration of
    // 10080.f goes out as "10080", without decimals. The record with nothing set is still sent,
    // with no parameters.
    Tracker::LogEvent(
        Level{.mode = "", .step = "NONE", .duration = 10080.f, .result = Level::RESULT::_win, .level = 12});
    Tracker::LogEvent(Level{});
    EXPECT_THAT(Sent("level_track"),
                ElementsAre(R"({"mode":"","duration":"10080","result":"_win","level":"12"})", "{}"));

    std::map<std::string, std::string> properties;
    for (const Json& entry : Services::EventLog::Read("user_property")) {
        // A property that was sent more than once keeps its last value here, so the size counts
        // different names.
        properties[entry["name"].AsString()] = entry["value"].AsString();
    }
    EXPECT_EQ(properties.size(), 8u);
    EXPECT_EQ(properties["unlock_level"], "12");
    EXPECT_EQ(properties["status_internet"], "ReachableViaLocalAreaNetwork");
}

// A grant's reports wait, in their order, until the save that holds it is through; nested holds let go at the last.
TEST_F(Tracking, HeldReportsGoOutInOrderWhenTheLastHoldEnds) {
    using Level = Feature_LEVEL_TRACK;
    Launch();
    // Lets the service start and the events of the launch go out, so that they are not counted as
    // part of the holds.
    Testing::RunSeconds(1);
    // How many events and user properties have gone out.
    const auto kinds = [] {
        return std::pair(Services::EventLog::Read("event").size(), Services::EventLog::Read("user_property").size());
    };
    const auto before = kinds();
    {
        const Tracker::HeldReports outer;
        {
            const Tracker::HeldReports inner;
            Tracker::LogEvent(Level{.level = 1});
        }
        // The inner hold has ended but the outer one is still open, so neither this report nor the
        // earlier one may have gone out.
        Tracker::LogEvent(Level{.level = 2});
        EXPECT_EQ(kinds(), before);
    }
    EXPECT_THAT(Sent("level_track", "level"), ElementsAre("1", "2"));
    EXPECT_NE(kinds(), before);
}

// A grant whose save failed tells nobody until a write holds it; a new run, which grants it anew, has forgotten it.
TEST_F(Tracking, ReportsOfAGrantWhoseSaveFailedWaitForAWriteThatHoldsIt) {
    using Level = Feature_LEVEL_TRACK;
    Launch();
    Testing::RunSeconds(1);
    // The inner hold is destroyed before the outer one, so its report is already marked as unsaved
    // when the last hold ends. It is then kept instead of sent.
    const auto unsaved = [](int level) {
        const Tracker::HeldReports outer;
        Tracker::HeldReports inner;
        Tracker::LogEvent(Level{.level = level});
        inner.Unsaved();
    };
    unsaved(1);
    Tracker::LogEvent(Level{.level = 2});
    // A report made outside any hold goes out at once and does not wait for the kept one.
    EXPECT_THAT(Sent("level_track", "level"), ElementsAre("2"));
    {
        // A write under a later hold: they go out with what that one holds, in order.
        const Tracker::HeldReports held;
        Tracker::LogEvent(Level{.level = 3});
        // Under an open hold this sends nothing yet. The kept report joins the held ones and goes
        // out after them, which gives 3 before 1.
        Tracker::SendKeptReports();
        EXPECT_THAT(Sent("level_track", "level"), ElementsAre("2"));
    }
    EXPECT_THAT(Sent("level_track", "level"), ElementsAre("2", "3", "1"));

    unsaved(4);
    // Once dropped, the report of level 4 cannot be brought back by a later send, so the list
    // stays as it was.
    Tracker::DropKeptReports();
    Tracker::SendKeptReports();
    EXPECT_THAT(Sent("level_track", "level"), ElementsAre("2", "3", "1"));
}

TEST_F(Tracking, AScreenIsSentOncePerPlayerUpToLevelTwenty) {
    LaunchAndFetch();
    Player().CurrentLevel = 21;
    Tracker::LogEventScreenTracking({.screen_name = "Late"});
    // Level 21 is past the limit, so this is not sent, and it does not count as sent either: the
    // first Shop at level 20 still goes out. Only the repeat after it is dropped.
    Tracker::LogEventScreenTracking({.screen_name = "Shop"});
    Player().CurrentLevel = 20;
    Tracker::LogEventScreenTracking({.screen_name = "Shop"});
    Tracker::LogEventScreenTracking({.screen_name = "Shop"});
    // The first entry comes from the start of the game itself, not from the calls above.
    EXPECT_THAT(Sent("screen_track", "screen_name"), ElementsAre("Loading First Open", "Shop"));
}

TEST_F(Tracking, LevelAnalysisWaitsForItsRemoteSwitch) {
    Tracker::LogEventLevelAnalysis({.level = 1});
    LaunchAndFetch();
    // The service is running here but the switch is off, so the record is dropped. Turning the
    // switch on later brings back neither this one nor the one before it.
    Tracker::LogEventLevelAnalysis({.level = 2});
    LaunchAndFetch(R"({"enable_tracking_level_analysis": 1})");
    Tracker::LogEventLevelAnalysis({.level = 3});
    EXPECT_THAT(Sent("level_analysis", "level"), ElementsAre("3"));
}

TEST_F(Tracking, ClaimedRewardsAreNamedAndValuedInCoins) {
    using enum IDs::RwType;
    // The price is set by the server text, so the expected value does not depend on the built-in
    // one: 3 magnets at 100 coins give 300.
    LaunchAndFetch(R"({"ab_coin_in_out": {"consumablePrices": {"magnet": 100}}})");
    Player().currentUserSegmentGroupIndex = 2;
    const RewardConfig rewards[] = {{r_Booster, IDs::b_Magnet, 3},     {r_InfDuration, IDs::inf_Live, 5},
                                    {r_InfDuration, IDs::inf_Wand, 3}, {r_Currency, IDs::c_Live, 4},
                                    {r_Currency, IDs::c_Coin, 40},     {r_NoAds, 0, 1}};
    Tracker::LogEventLiveOpsRewards(rewards, "Race", "_win", "rank_1", 2, 240, 0.5f);

    constexpr std::string_view kEvent = "events_liveops_track";
    // Coins count as themselves, so 40 stays 40. Both durations give 2 although their lengths are
    // 5 and 3, and the lives and the removal of ads are worth 0.
    EXPECT_THAT(Sent(kEvent, "reward_value"), ElementsAre("300", "2", "2", "0", "40", "0"));
    // The name is the type followed by the name of the id. An id without a name appears as its
    // number, here 0.
    EXPECT_EQ(Sent(kEvent, "reward_name").back(), "r_NoAds0");
    EXPECT_EQ(Sent(kEvent).front(),
              R"({"action_name":"_claim_reward","event_liveops_name":"Race","is_qualified":"0","config_id":"ads",)"
              R"("progress_time":"0.5","event_duration":"240","attempt_number":"2","placement":"_win",)"
              R"("placement_id":"rank_1","reward_name":"r_Boosterb_Magnet","reward_value":"300"})");
}

TEST_F(Tracking, ClosingARacesPanelIsSentWithTheFeaturesNameAndAttempt) {
    LaunchAndFetch();
    // The attempts differ, so a mix-up would show: the win streak race reports under the name
    // LavaQuest and with that feature's attempt, 5.
    Player().liveOpsAttemptNumbers = {{LiveOpsType::Race, 3}, {LiveOpsType::LavaQuest, 5}};
    const CompetitionModel& competition = DataManager::Local().CompetitionModel();
    competition.TrackRaceClosed();
    competition.TrackWinStreakRaceClosed();
    EXPECT_THAT(Sent("events_liveops_track"),
                ElementsAre(R"({"action_name":"_close","event_liveops_name":"Race","is_qualified":"0",)"
                            R"("config_id":"ads","attempt_number":"3"})",
                            R"({"action_name":"_close","event_liveops_name":"LavaQuest","is_qualified":"0",)"
                            R"("config_id":"ads","attempt_number":"5"})"));
}

TEST_F(Tracking, AServiceThatRefusesEventsDoesNotBreakTheCaller) {
    LaunchAndFetch();
    // Set after the fetch, so the tracker is already running and the refusal comes at the event
    // itself. The caller notices nothing, and the event is lost.
    services.analytics->conditions.failing = true;
    EXPECT_NO_THROW(Tracker::LogEvent(Feature_SESSION_START{}));
    EXPECT_THAT(Sent("session_start"), IsEmpty());
}

}  // namespace
}  // namespace Game
