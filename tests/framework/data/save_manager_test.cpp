/*
 * Runs two save managers over an in-memory preference store and a virtual clock, and checks when
 * records are written and how sessions, days and time away are counted. LaunchAt starts a run
 * after ending the one before with a save, Away pauses and resumes, and RunSeconds moves the
 * countdowns. ModelSaving uses JObjectDBManagerV2 with the models declared here and is launched by
 * SetUp; HandlerSaving uses JObjectDBManager, and its tests launch for themselves. Loaded
 * collections sit in the static JObjectDB, which has to be cleared between runs.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/http.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "framework/data/handlers/j_object_data_collection.h"
#include "framework/data/handlers/j_object_db_manager.h"
#include "framework/data/models/j_object_db_manager_v2.h"
#include "framework/data/models/j_object_model_collection.h"
#include "framework/data/session/new_day_started_event.h"
#include "framework/data/store/j_object_binding.h"
#include "framework/data/time/time_helper.h"
#include "framework/data/web/web_request_helper.h"
#include "support/frames.h"

namespace Quendel {
namespace {

using Engine::DateTime;
using testing::ElementsAre;
using Testing::RunSeconds;

constexpr int kHour = 3600;

struct Score final : JObjectRecord<Score> {
    int points = 0;
};
BOOST_DESCRIBE_STRUCT(Score, (), (points))

struct ScoreModel : JObjectModel<Score> {
    using JObjectModel::DispatchEvent;

    // Load, pause and resume append to one list, so its order shows which of them ran and when.
    void OnPostLoad(int /*now*/, int offlineSeconds) override { offline.push_back(offlineSeconds); }
    void OnPause(bool /*pause*/, int /*now*/, int offlineSeconds) override { offline.push_back(offlineSeconds); }

    std::vector<int> offline;
};

struct Models : JObjectModelCollection {
    void Load() override {
        JObjectModelCollection::Load();
        CreateModel(score);
    }

    ScoreModel score;
};

template <class Manager>
class Saving : public testing::Test {
protected:
    Saving() {
        // Installed before a manager exists, so that Init reads from this store.
        Engine::Prefs::Install(disk);
        EventDispatcher::AddListener<NewDayStartedEvent>([this](const auto&) { ++newDays; });
    }

    // Ends the run before, if there was one, with a save.
    void LaunchAt(DateTime utc) {
        // The save comes before the clock is set, so it carries the time of the old run. Clearing
        // the collections makes the next Init read the stored text instead of objects left in
        // memory.
        if (manager) {
            manager->SaveNow();
            manager->GetNode().DestroyNow();
            JObjectDB::Collections().clear();
        }
        clock->SetUtcNow(utc);
        manager = Engine::Node::Create("Saves").Add<Manager>();
        manager->Init();
    }

    void Away(double seconds) {
        // The clock moves between the two calls, so the time passes without a frame being run.
        Engine::Runtime::Pause();
        clock->AdvanceSeconds(seconds);
        Engine::Runtime::Resume(seconds);
    }

    // Needs a launch first, which loads the collection; the cast itself is unchecked.
    static SessionData& Session() { return static_cast<SessionData&>(*JObjectDB::GetCollection("SessionData")); }

    std::shared_ptr<Engine::VirtualClock> clock = Engine::Clock::InstallVirtual({});
    std::shared_ptr<Engine::MemoryPreferenceStore> disk = std::make_shared<Engine::MemoryPreferenceStore>();
    Engine::Ref<Manager> manager;
    // Counts over the whole test, across launches.
    int newDays = 0;
};

class ModelSaving : public Saving<JObjectDBManagerV2<Models>> {
protected:
    void SetUp() override { LaunchAt({2026, 3, 7, 12}); }

    ScoreModel& Model() { return manager->DataCollection().score; }
    // Reads the text on disk, so a value that is only in the model does not show.
    int StoredPoints() {
        return (*Engine::Json::Parse(std::get<std::string>(disk->values["Score"])))["points"].AsInt();
    }

    // Runs up to the next write, and gives the seconds that took.
    double SecondsToSave() {
        // Changes a record, so that the coming write has something to save.
        ++Model().data->points;
        const double start = Engine::Time::Unscaled();
        // commits is read once, when the lambda is made, and the wait ends at the first commit
        // after that.
        Testing::RunUntil([&, commits = disk->commitCount] { return disk->commitCount > commits; });
        return Engine::Time::Unscaled() - start;
    }
};

TEST_F(ModelSaving, EveryRequestRestartsTheCountdown) {
    manager->Save();
    RunSeconds(2);
    manager->Save();
    // Three seconds from the second request, not the one second left of the first.
    EXPECT_NEAR(SecondsToSave(), 3, 0.05);

    // A delay of 0 stands for the default of 3 and restarts the countdown, so {1, 0} gives 3. A
    // longer delay does not put off a shorter one: {1, 2} stays at 1, and {5, 5} is held to the
    // default of 3.
    const struct {
        float first, second, expected;
    } delays[] = {{1, 0, 3}, {1, 2, 1}, {2, 2, 2}, {5, 5, 3}};
    for (const auto& [first, second, expected] : delays) {
        manager->Save(false, first);
        manager->Save(false, second);
        EXPECT_NEAR(SecondsToSave(), expected, 0.05) << first << " then " << second;
    }
}

TEST_F(ModelSaving, PauseAndQuitWriteEvenRightAfterASave) {
    RunSeconds(1);
    EXPECT_TRUE(manager->Save(true));
    Model().data->points = 1;
    // A second immediate save right after the first is turned down, so the disk keeps 0. The pause
    // below writes all the same.
    EXPECT_FALSE(manager->Save(true));
    EXPECT_EQ(StoredPoints(), 0);

    Away(40);
    EXPECT_EQ(StoredPoints(), 1);
    // The load, one pause for the pause and focus notices together, and the resume.
    EXPECT_THAT(Model().offline, ElementsAre(0, 0, 40));

    manager->SaveNow();
    Model().data->points = 2;
    // Comes after SaveNow with no frame between, and still writes the 2.
    Engine::Runtime::Quit();
    EXPECT_EQ(StoredPoints(), 2);
}

TEST_F(ModelSaving, AWriteThatFailsIsReportedAndTriedAgainUntilItGoesThrough) {
    std::vector<bool> writes;
    manager->onWritten.Add([&](bool written) { writes.push_back(written); });
    disk->failCommits = true;
    Model().data->points = 3;
    EXPECT_FALSE(manager->SaveNow());
    EXPECT_TRUE(manager->IsFailing());
    // Nothing else asks for a save: the failed one is tried again by itself.
    RunSeconds(3.5);
    // The first false is SaveNow's own, the second a retry within the 3.5 seconds. The third
    // write, after failCommits is cleared, goes through.
    EXPECT_THAT(writes, ElementsAre(false, false));
    disk->failCommits = false;
    RunSeconds(3.5);
    EXPECT_THAT(writes, ElementsAre(false, false, true));
    EXPECT_FALSE(manager->IsFailing());
    EXPECT_EQ(StoredPoints(), 3);
    // The write that goes through holds what SaveNow's callers tell outside next, so it outlasts a power cut as that
    // one would have; the saves after it are as any.
    ASSERT_FALSE(disk->settled.empty());
    EXPECT_EQ(disk->settled.back(), Engine::Durability::Confirmed);
    // Long enough for another retry, but after a success there is none, so the count stays at 3.
    RunSeconds(4);
    EXPECT_EQ(writes.size(), 3u);
    Model().data->points = 4;
    manager->Save(true);
    EXPECT_EQ(disk->settled.back(), Engine::Durability::PowerCut);

    Model().data->points = 1;
    // With auto-save off neither the pause nor the quit writes, so the disk keeps 4 while the
    // model holds 1.
    manager->EnableAutoSave(false);
    Away(1);
    Engine::Runtime::Quit();
    EXPECT_EQ(StoredPoints(), 4);
}

// While writes fail, what the data keeps for itself (play time, the session count) is not counted as progress lost, and
// what was asked to be kept is, until a write goes through; the quit's line depends on it.
TEST_F(ModelSaving, OnlyWhatWasAskedToBeKeptCountsAsProgressUnsaved) {
    // Starts from a write that went through, so nothing asked for is left unsaved when the
    // failures begin.
    ASSERT_TRUE(manager->SaveNow());
    disk->failCommits = true;
    ++Model().data->points;
    // The pause's write fails and shows in LastFailure, but no Save had asked for the changed
    // points, so they do not count as lost progress.
    Away(40);
    ASSERT_TRUE(Engine::Prefs::LastFailure());
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved());
    RunSeconds(4);
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved()) << "A retry of the pause's write counts.";

    // Save only sets the countdown going; the request counts as unsaved once a write that carries
    // it has failed.
    manager->Save();
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved());
    // The pause's write carries the request.
    Away(1);
    EXPECT_TRUE(Engine::Prefs::ProgressUnsaved());
    RunSeconds(4);
    EXPECT_TRUE(Engine::Prefs::ProgressUnsaved()) << "Forgotten by a later write that failed too.";

    disk->failCommits = false;
    // One write that goes through clears both the unsaved progress and the last failure.
    Away(1);
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved());
    EXPECT_FALSE(Engine::Prefs::LastFailure());

    disk->failCommits = true;
    ++Model().data->points;
    manager->Save();
    Engine::Runtime::Quit();
    EXPECT_TRUE(Engine::Prefs::ProgressUnsaved()) << "The quit's write does not carry the request.";
}

TEST_F(ModelSaving, AnImportOverwritesRecordsAndRunsPostLoad) {
    // lastActive lies 100 seconds before the clock's 1772884800, hence the offline entry of 100.
    // The sessions list has three entries where the record counts four, and the result is four
    // ones, not nines.
    manager->DataCollection().Import(
        R"({"Score":"{\"points\":5}","SessionData":"{\"lastActive\":1772884700,\"sessions\":[9,9,9]}","x":"{}"})");
    EXPECT_EQ(Model().data->points, 5);
    EXPECT_THAT(Model().offline, ElementsAre(0, 100));
    EXPECT_THAT(Session().sessions, ElementsAre(1, 1, 1, 1));
}

TEST_F(ModelSaving, ADebouncedEventIsRaisedOnceInUnscaledTime) {
    struct Changed {
        int value;
    };
    std::vector<int> heard;
    EventDispatcher::AddListener<Changed>([&](const Changed& event) { heard.push_back(event.value); });
    // Scaled time stands still, so only an unscaled delay can run out. The second dispatch, at
    // 0.3, replaces the first and is due at 0.8: nothing is heard at 0.7, and the 2 is heard by
    // 0.9.
    Engine::Time::SetScale(0);
    ScoreModel::DispatchEvent(Changed{1}, 0.5f);
    RunSeconds(0.3);
    ScoreModel::DispatchEvent(Changed{2}, 0.5f);
    RunSeconds(0.4);
    EXPECT_THAT(heard, testing::IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(ModelSaving, CountsSessionsAndDaysOnTheLocalCalendar) {
    // Nine hours ahead of UTC, 14:00 on the 7th is 23:00 local time and 16:00 is 01:00 on the 8th,
    // a new day under the same UTC date.
    clock->SetUtcOffset(Engine::TimeSpan(9, 0, 0));
    const struct {
        DateTime utc;
        int days, streak;
        // Sessions in total, on this day, in this week and in this month. 16:00 UTC on 8 March is
        // Monday the 9th locally and restarts the week. The last launch falls on Friday 1 January,
        // and the week's count restarts there too, although the one before was on Thursday.
        std::vector<int> sessions;
    } launches[] = {
        {{2026, 3, 7, 14}, 1, 1, {2, 2, 2, 2}},   {{2026, 3, 7, 16}, 2, 2, {3, 1, 3, 3}},
        {{2026, 3, 8, 16}, 3, 3, {4, 1, 1, 4}},   {{2026, 3, 11, 0}, 4, 1, {5, 1, 2, 5}},
        {{2026, 3, 10, 0}, 5, 2, {6, 1, 3, 6}},   {{2026, 12, 31, 0}, 6, 1, {7, 1, 1, 1}},
        {{2026, 12, 31, 16}, 7, 2, {8, 1, 1, 1}},
    };
    // Skipping the 10th sets the streak back to 1. The clock then going back from the 11th to the
    // 10th counts as a further day and takes the streak to 2.
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.utc.ToString());
        LaunchAt(launch.utc);
        EXPECT_EQ(Session().days, launch.days);
        EXPECT_EQ(Session().daysStreak, launch.streak);
        EXPECT_EQ(Session().sessions, launch.sessions);
    }
    // This manager counts days at launch without raising the event.
    EXPECT_EQ(newDays, 0);
    EXPECT_EQ(Session().firstActive, 1772884800);
    EXPECT_THAT(Session().installVersion, testing::EndsWith(".1"));
}

TEST_F(ModelSaving, AResumeBeforeAnySaveCountsNothingTwice) {
    LaunchAt({2026, 3, 8, 12});
    // With no write at the pause, the last save is still that of the run before, a day ago. The
    // resume has to count from the pause, giving 5 and not a day and 5 seconds.
    manager->EnableAutoSave(false);
    Away(5);
    EXPECT_EQ(Session().days, 2);
    EXPECT_THAT(Model().offline, ElementsAre(24 * kHour, 0, 5));

    Away(24 * kHour);
    EXPECT_EQ(Session().days, 3);
    EXPECT_EQ(newDays, 1);
}

TEST_F(ModelSaving, MidnightIsAnnouncedOnceWhoeverComesUponIt) {
    // Saves from inside the announcement. A save that still found the old date recorded would
    // announce the same day again.
    EventDispatcher::AddListener<NewDayStartedEvent>([&](const auto&) { manager->SaveNow(); });
    LaunchAt({2026, 3, 7, 23, 59, 58});
    // Three seconds after 23:59:58 is 00:00:01 on the 8th; the frames that follow let the
    // countdown come upon it.
    clock->AdvanceSeconds(3);
    RunSeconds(3);
    EXPECT_EQ(newDays, 1);
    EXPECT_NEAR(manager->DataCollection().session.secondsTillNextDay, 24 * kHour, 3);

    // The countdown stands still over the next midnight, and a save comes first.
    LaunchAt({2026, 3, 8, 23, 59, 58});
    clock->AdvanceSeconds(60);
    manager->SaveNow();
    RunSeconds(5);
    EXPECT_EQ(newDays, 2);
    // The 7th is day 1 and the first midnight makes 2. The new launch is still on the 8th and adds
    // none, so the second midnight makes 3.
    EXPECT_EQ(Session().days, 3);
    EXPECT_EQ(Session().daysStreak, 3);
}

TEST_F(ModelSaving, TheTimeServiceTakingOverFromAWrongDeviceClockIsNoNewDay) {
    const auto device = Engine::Device::InstallVirtual();
    Engine::Assets::OverrideText("config/WebHosts", R"({"time":"time.test"})");
    constexpr int kRealNow = 1772930400;  // Sunday 8 March 2026, 00:40
    // The service answers with the bare number of seconds as text.
    Engine::Http::InstallResponder(
        [](const Engine::HttpRequest&) { return Engine::HttpResponse{200, std::to_string(kRealNow)}; });

    LaunchAt({2026, 3, 8, 0, 30});
    ASSERT_EQ(Session().days, 2);
    // Ten minutes later the device's clock reads three hours behind: a date earlier than the last one, which counts.
    LaunchAt({2026, 3, 7, 21, 40});
    ASSERT_EQ(Session().days, 3);

    // The service's answer moves the clock on to the 8th, where the game already was: no second day.
    WebRequestHelper::RequestTovarTime();
    // Frames have to run for the answer to arrive and move the clock.
    RunSeconds(1);
    ASSERT_NEAR(TimeHelper::GetNowTimestamp(true), kRealNow, 2);
    // The save and the countdown after it both get a chance to take the step from the 7th to the
    // 8th for a new day.
    manager->SaveNow();
    RunSeconds(5);
    EXPECT_EQ(Session().days, 3);
    EXPECT_NEAR(Session().lastActive, kRealNow, 2);
    EXPECT_EQ(newDays, 0);

    // The next midnight on the service's clock is a day.
    Away(24 * kHour);
    EXPECT_EQ(Session().days, 4);
    EXPECT_EQ(Session().daysStreak, 4);
    EXPECT_EQ(newDays, 1);
}

using HandlerSaving = Saving<JObjectDBManager<JObjectDataCollection>>;

TEST_F(HandlerSaving, AnnouncesTheStartUpDayAndKeepsAStreakWithinTwoDays) {
    LaunchAt({2026, 3, 7, 23});
    // 47 hours after the first launch: the 8th is skipped on the calendar, yet the streak goes on
    // to 2. The full 48 hours below set it back to 1. Unlike the other manager, this one raises
    // the event at launch, hence the count of 2.
    LaunchAt({2026, 3, 9, 22});
    EXPECT_EQ(newDays, 2);
    EXPECT_EQ(Session().daysStreak, 2);

    Away(48 * kHour);
    EXPECT_EQ(newDays, 3);
    EXPECT_EQ(Session().daysStreak, 1);
    EXPECT_THROW(manager->DataCollection().sessionDataHandler->Save(), std::logic_error);
}

TEST_F(HandlerSaving, TheMasterSwitchStopsSavesAndImports) {
    constexpr char kImport[] = R"({"SessionData":"{\"days\":40}"})";
    LaunchAt({2026, 3, 7, 12});
    // While the switch is off the import is dropped, so days stays 1, and the pause writes no key.
    manager->EnableSave(false);
    manager->Import(kImport);
    Away(1);
    EXPECT_EQ(Session().days, 1);
    EXPECT_FALSE(Engine::Prefs::HasKey("SessionData"));

    manager->EnableSave(true);
    manager->Import(kImport);
    Away(1);
    // The import names only days, so sessions goes on from the record's own count: 1 at the
    // launch, and 2 once the import is loaded.
    EXPECT_THAT(Engine::Prefs::GetString("SessionData"), testing::HasSubstr(R"("sessions":[2,2,2,2],"days":40)"));
}

}  // namespace
}  // namespace Quendel
