/*
 * Calls the service facades directly and checks what a caller gets back: a store link opened on a
 * virtual device, a plain false from the placeholder services, remote values merged from defaults
 * and a backup, and a task failure turned into a log line. The remote configuration is static, so
 * its test writes the backup before loading the defaults and damages it before loading them again.
 * The last test pairs a coroutine that throws with the wrapper that has to absorb the exception.
 */
#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug.h"
#include "framework/services/game_services.h"
#include "framework/services/placeholders/android_save_game_services.h"
#include "framework/services/placeholders/applovin_provider.h"
#include "framework/services/placeholders/custom_firebase_database.h"
#include "framework/services/placeholders/q_crashlytics.h"
#include "framework/services/placeholders/q_firebase_analytics.h"
#include "framework/services/placeholders/q_firebase_auth.h"
#include "framework/services/placeholders/q_firebase_database.h"
#include "framework/services/placeholders/q_firebase_remote.h"
#include "framework/services/wait_for_task_storage.h"
#include "services/local/local_services.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Quendel {
namespace {

using Engine::Json;
using testing::ElementsAre;

TEST(GameServices, AReviewOpensTheGamesOwnStorePage) {
    Services::InstallLocalServices();
    const auto device = Engine::Device::InstallVirtual();
    // The list compared below holds a single link, so the update call must open nothing and the
    // review call exactly one page.
    GameServices::ShowInAppUpdate(false);
    GameServices::ShowInAppReview();
    EXPECT_THAT(device->openedUrls, ElementsAre("market://details?id=com.parcelpantry.game"));
}

TEST(Placeholders, AnswerAtOnceThatTheyAreNotAvailable) {
    std::vector<bool> answers;
    const auto record = [&](bool succeeded) { answers.push_back(succeeded); };
    ApplovinProvider::Instance().ShowRewardedAd(record);
    AndroidSaveGameServices::UploadSaveGame("save", "{}", 0, record);
    AndroidSaveGameServices::UploadSaveGame("{}", 0);
    QFirebaseDatabase::SetDataWithRoutine({}, "{}", record);
    // Four calls receive the callback but three answers are expected: this one drops it, so a
    // caller must not wait for a reply.
    CustomFirebaseDatabase::Instance().RemoveUserData("never answers", record);
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_TRUE(QFirebaseAuth::SigninAnonymouslyAsync().IsDone());
    EXPECT_THAT(QFirebaseAnalytics::AnalyticEvent("won", "level", 3).paramValuesNum, ElementsAre(3.f));
    EXPECT_FALSE(ApplovinProvider::AD_UNIT_BANNER().empty());
}

TEST(QFirebaseRemote, ABackupOverridesTheDefaultsUnlessItIsDamaged) {
    // The switch and the list are stored as text: reading converts "TRUE" to a bool and parses
    // "[1,2]" into a vector.
    const Json defaults = Json::Object({{"speed", 1}, {"on", "TRUE"}, {"list", "[1,2]"}});
    QFirebaseRemote::BackUp("speed", 2.5);
    QFirebaseRemote::Init(defaults);
    EXPECT_EQ(QFirebaseRemote::GetNumberValue("speed"), 2.5);
    EXPECT_TRUE(QFirebaseRemote::GetBoolValue("on"));
    EXPECT_EQ(QFirebaseRemote::GetObjectValue<std::vector<int>>("list"), std::vector({1, 2}));
    EXPECT_THROW(QFirebaseRemote::GetStringValue("unknown"), std::out_of_range);

    Debug::SetEnabled(true);
    Testing::LogCapture log;
    // Unclosed JSON replaces the backup of 2.5. Loading must then log one failure and keep the
    // default speed of 1 instead of throwing.
    Engine::Prefs::SetString("RemoteConfig.BackUp", "{oops");
    QFirebaseRemote::SetDefaultData(defaults);
    EXPECT_EQ(QFirebaseRemote::GetNumberValue("speed"), 1);
    EXPECT_EQ(log.Count("Failed to deserialize or merge data: "), 1);
}

// The frame awaited first makes the exception arrive while the task is being waited for, not
// during the call that creates it.
Engine::Task<> FailLater() {
    co_await Engine::NextFrame();
    throw std::runtime_error("no room");
}

TEST(WaitForTaskStorage, LogsAFailureAndEnds) {
    Debug::SetEnabled(true);
    Testing::LogCapture log;
    auto wait = WaitForTaskStorage(FailLater());
    ASSERT_TRUE(Testing::RunUntil([&] { return wait.IsDone(); }));
    // The wrapper ends normally although the inner task threw, so the log is where the failure
    // shows.
    EXPECT_NO_THROW(wait.Result());
    EXPECT_EQ(log.Count("no room"), 1);
}

}  // namespace
}  // namespace Quendel
