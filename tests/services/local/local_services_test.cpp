#include "services/local/local_services.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/storage/files.h"
#include "services/local/event_log.h"
#include "services/registry.h"
#include "services/service_error.h"
#include "support/frames.h"

namespace Services {
namespace {

using Source = RemoteValue::Source;

// Takes the task over, checks that it is still open, then runs frames until it is done, for at
// most 30 virtual seconds. Code that handles an answer must therefore cope with getting it in a
// later frame. The failure tests put EXPECT_THROW around the whole call.
template <class T>
T Await(Engine::Task<T> task) {
    EXPECT_FALSE(task.IsDone()) << "A service answered inside the call.";
    EXPECT_TRUE(Testing::RunUntil([&] { return task.IsDone(); }));
    return task.Result();
}

// The first two checks need an empty registry, so they come before the installation. Find answers
// null for a missing service, while Get throws.
TEST(Registry, FindsOnlyWhatIsInstalled) {
    EXPECT_EQ(Find<AnalyticsService>(), nullptr);
    EXPECT_THROW(Get<AnalyticsService>(), std::logic_error);
    const LocalServices local = InstallLocalServices();
    EXPECT_EQ(&Get<AnalyticsService>(), local.analytics.get());
}

TEST(LocalRemoteConfig, ServerValuesOverrideDefaultsOnceActivated) {
    Engine::Files::Write("remote.json", R"({"count": 45, "text": "5_10", "record": {"on": true}})");
    LocalRemoteConfig remote;
    Await(remote.SetDefaults({{"count", "20"}, {"other", "1"}}));
    Await(remote.Fetch());
    // A fetched value stays hidden until Activate, so the default of 20 still shows here although
    // the file already says 45.
    EXPECT_EQ(remote.Value("count").Number(), 20);

    EXPECT_TRUE(Await(remote.Activate()));
    EXPECT_EQ(remote.Value("count").Number(), 45);
    EXPECT_EQ(remote.Value("text").text, "5_10");
    // An object is handed out as compact JSON text, without the space that the file has after the
    // colon.
    EXPECT_EQ(remote.Value("record").text, R"({"on":true})");
    EXPECT_EQ(remote.Value("count").source, Source::Server);
    EXPECT_EQ(remote.Value("other").source, Source::Default);
    EXPECT_EQ(remote.Value("unknown").source, Source::Static);
    // Nothing has been fetched since the last activation, so there is nothing new to put in force.
    EXPECT_FALSE(Await(remote.Activate()));
}

TEST(LocalRemoteConfig, PrefersTheChosenFileThenThePlayersThenTheShippedOne) {
    LocalRemoteConfig remote;
    // Each step needs both calls: Fetch picks the file and Activate makes its values visible.
    // Whether Activate reported a change is of no interest here.
    const auto fetchInterval = [&] {
        Await(remote.Fetch());
        Await(remote.Activate());
        return remote.Value("show_popup_rating_level_interval").text;
    };
    // No remote.json has been written yet, so this value comes from the shipped file.
    EXPECT_EQ(fetchInterval(), "20");
    Engine::Files::Write("remote.json", R"({"show_popup_rating_level_interval": 7})");
    EXPECT_EQ(fetchInterval(), "7");
    Engine::Files::Write("chosen.json", R"({"show_popup_rating_level_interval": 9})");
    remote.UseFile(Engine::Files::DataFolder() / "chosen.json");
    EXPECT_EQ(fetchInterval(), "9");
}

TEST(LocalRemoteConfig, CanBeSlowFailingOfflineOrDamaged) {
    LocalRemoteConfig remote;
    remote.conditions = {.delaySeconds = 3};
    auto slow = remote.Fetch();
    // Stops 0.1 seconds short of the delay of 3, so the task must still be open; Await then runs
    // the remaining frames.
    Testing::RunSeconds(2.9);
    EXPECT_FALSE(slow.IsDone());
    Await(std::move(slow));

    for (const Conditions conditions : {Conditions{.failing = true}, Conditions{.offline = true}}) {
        remote.conditions = conditions;
        EXPECT_THROW(Await(remote.Fetch()), ServiceError);
    }
    // Clears the simulated failures, so that the damaged file alone can cause the next ones.
    remote.conditions = {};
    // The first text is no JSON at all; the second is valid JSON but an array, where named values
    // need an object.
    for (const char* damaged : {"{oops", "[1]"}) {
        Engine::Files::Write("remote.json", damaged);
        EXPECT_THROW(Await(remote.Fetch()), ServiceError);
    }
    Engine::Files::Delete("remote.json");
    Engine::Device::InstallVirtual()->reachability = Engine::Reachability::NotReachable;
    EXPECT_THROW(Await(remote.Fetch()), ServiceError);
}

TEST(LocalAnalytics, KeepsItsInstallationIdOverRestarts) {
    LocalAnalytics firstRun;
    // Two objects over one data folder play the parts of two runs; the second must give the id
    // that the first one gave.
    LocalAnalytics secondRun;
    const std::string id = Await(firstRun.InstallationId());
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(Await(secondRun.InstallationId()), id);
}

TEST(LocalAnalytics, KeepsItsInstallationIdForTheRunWhenItCannotBeWritten) {
    // A folder where the id's file is written first, as a full disk or a folder that may not be written refuses it.
    std::filesystem::create_directory(Engine::Files::DataFolder() / "installation_id.writing");
    LocalAnalytics analytics;
    const std::string id = Await(analytics.InstallationId());
    EXPECT_FALSE(id.empty());
    // With no file to read back, the equal id below can come only from what the object itself
    // remembers.
    EXPECT_FALSE(Engine::Files::Exists("installation_id"));
    EXPECT_EQ(Await(analytics.InstallationId()), id);
}

TEST(LocalAnalytics, AFullLogDropsItsOldestWholeLines) {
    LocalAnalytics analytics;
    // The padding alone comes to about twice the limit, so the log has to drop entries along the
    // way.
    const int count = 2 * EventLog::kMaxBytes / 4000;
    for (int i = 0; i < count; ++i) {
        analytics.LogEvent("tick", {{{"index", double(i)}, {"padding", std::string(4000, 'x')}}});
    }
    const std::string text = Engine::Files::Read(EventLog::kFileName).value();
    EXPECT_LE(text.size(), EventLog::kMaxBytes);

    const auto events = EventLog::Read("event");
    // As many entries as line ends means that each remaining line is whole and can be parsed.
    ASSERT_EQ(std::ssize(events), std::ranges::count(text, '\n'));
    EXPECT_EQ(events.back()["parameters"]["index"].AsInt(), count - 1);
    // The survivors must be the newest ones without a gap: of 10 events with 4 left, the first
    // would have index 6 and the last index 9.
    EXPECT_EQ(events.front()["parameters"]["index"].AsInt(), count - std::ssize(events));
}

TEST(EventLog, AnEntryAfterALineCutShortStartsALineOfItsOwn) {
    // What a process killed in the middle of an append leaves.
    Engine::Files::Write(EventLog::kFileName, "{\"kind\":\"event\",\"name\":\"whole\"}\n{\"kind\":\"event\",\"na");
    // The file ends in the middle of a line. Joined to that remnant the new entry would be
    // unreadable too, so Append has to begin a new line; Read then skips the remnant and returns
    // the two whole entries.
    EventLog::Append("event", Engine::Json::Object({{"name", "after"}}));
    const auto events = EventLog::Read("event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back()["name"].AsString(), "after");
}

TEST(LocalNotifications, AFreshNotificationTakesNoIdThatIsAlreadyHeld) {
    LocalNotifications centre;
    const Engine::DateTime later = Engine::Clock::Now().AddDays(1);
    // Kept from the last run, and scheduled again under the id it had then.
    EXPECT_EQ(centre.Schedule({.id = 2, .title = "kept"}, later), 2);
    std::set<int32_t> ids{2};
    // Three fresh ones, since a plain count from 1 would reach the held id 2 at its second step.
    // The set refuses a duplicate, which makes `second` false.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ids.insert(centre.Schedule({.title = "fresh"}, later)).second);
    EXPECT_EQ(centre.Scheduled().size(), 4u);
    EXPECT_EQ(centre.Scheduled().at(2).notification.title, "kept");
    // The caller that names an id replaces the notification of that id.
    EXPECT_EQ(centre.Schedule({.id = 2, .title = "again"}, later), 2);
    EXPECT_EQ(centre.Scheduled().size(), 4u);
}

// The log says when a notification was scheduled, as for every other entry, and apart from it when it is to come.
TEST(LocalNotifications, TheLogKeepsWhenANotificationWasScheduledApartFromItsTime) {
    const auto clock = Engine::Clock::InstallVirtual(Engine::DateTime(2026, 3, 7, 20, 30));
    LocalNotifications centre;
    centre.Schedule({.title = "later"}, Engine::DateTime(2026, 3, 10, 19, 0));
    const auto entries = EventLog::Read("notification_schedule");
    ASSERT_EQ(entries.size(), 1u);
    // No frame runs between Schedule and this line, so the virtual clock still shows the moment of
    // scheduling. That moment is written in UTC with a Z, the delivery time as it was given,
    // without a zone mark.
    EXPECT_EQ(entries[0]["time"].AsString(), Engine::Clock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'"));
    EXPECT_EQ(entries[0]["deliver_at"].AsString(), "2026-03-10T19:00:00");
}

// Keeps the answer callback instead of calling it, so the test decides when the player closes the
// sheet. `closed` is empty until AskForReview has been called.
class RecordingSheet final : public StorePageSheet {
public:
    std::vector<std::string> pages;
    std::function<void()> closed;

    void AskForReview(std::function<void()> answer) override { closed = std::move(answer); }
    void ShowStorePage(const std::string& url) override { pages.push_back(url); }
};

TEST(LocalStorePage, ShowsItsSheetsInPlaceOfTheStoreAndCannotAskForAReviewOffline) {
    const auto device = Engine::Device::InstallVirtual();
    const std::string page = "market://details?id=com.parcelpantry.game";
    LocalStorePage store;
    EXPECT_EQ(Await(store.LaunchReviewFlow()), "");
    store.ShowReview();
    EXPECT_THAT(device->openedUrls, testing::ElementsAre(page));

    const auto sheet = std::make_shared<RecordingSheet>();
    store.SetSheet(sheet);
    store.ShowReview();
    // Still the one address opened before the sheet was set: with a sheet in place the page goes
    // there and not to the device.
    EXPECT_EQ(device->openedUrls.size(), 1u);
    EXPECT_THAT(sheet->pages, testing::ElementsAre(page));

    EXPECT_EQ(Await(store.RequestReviewFlow()), "");
    auto launch = store.LaunchReviewFlow();
    // Without a sheet the flow ended by itself; with one it waits for the answer, however many
    // frames pass.
    Testing::RunSeconds(5);
    EXPECT_FALSE(launch.IsDone());
    ASSERT_TRUE(sheet->closed);
    // Await demands an open task, so the callback must not finish the flow on the spot; that
    // happens in a later frame.
    sheet->closed();
    EXPECT_EQ(Await(std::move(launch)), "");

    store.conditions.offline = true;
    EXPECT_EQ(Await(store.RequestReviewFlow()), LocalStorePage::kNetworkError);
}

}  // namespace
}  // namespace Services
