/*
 * Checks the log's level filter and tags, the queue of calls for the main thread, and the
 * splitting of identifiers into words.
 */
#include <gmock/gmock.h>

#include "sdk/core/ad_debugger.h"
#include "sdk/core/ad_format.h"
#include "sdk/core/nobrin_go.h"
#include "sdk/core/nobrin_setting.h"
#include "sdk/core/string_extension.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Nobrin {
namespace {

TEST(SdkLog, FiltersByTheSettingsLevelAndTagsItsLines) {
    ASSERT_NE(NobrinSetting::Instance(), nullptr);
    NobrinSetting::Instance()->logLevel = ELogLevel::Warning;
    const Testing::LogCapture log;
    AdDebugger::Log("hidden");
    AdDebugger::LogWarning("tagged");
    Debugger::LogError("bare");
    // An explicit empty tag still prints its brackets, unlike a call without a tag.
    Debugger::LogError("empty", "");
    EXPECT_THAT(log.Lines(), testing::ElementsAre("[Ads] tagged", "bare", "[] empty"));
}

TEST(NobrinGo, DrainsItsWholeQueueDespiteFailuresAndDelaysCalls) {
    std::string calls;
    NobrinGo& runner = NobrinGo::Instance();
    runner.InvokeDelay([&] { calls += 'd'; }, 1);
    runner.InvokeOnMainThread([] { throw std::runtime_error("broken"); });
    // Queues another call while the queue is being drained. It runs within the same RunFrames
    // call, and the exception thrown just before does not stop it.
    runner.InvokeOnMainThread([&] { runner.InvokeOnMainThread([&] { calls += 'q'; }); });
    Testing::RunFrames();
    EXPECT_EQ(calls, "q");
    Testing::RunSeconds(1.1);
    EXPECT_EQ(calls, "qd");
}

TEST(StringExtension, SplitsIdentifiersAtCapitals) {
    using namespace StringExtension;
    // The first variant lowers the accented capital without splitting before it; the optimized one
    // splits there too.
    EXPECT_EQ(PascalCaseToSnakeCase("ABTestÉté"), "a_b_testété");
    EXPECT_EQ(PascalCaseToSnakeCaseOptimized("ABTestÉté"), "a_b_test_été");
    EXPECT_EQ(EnumToSnakeCase(EAdFormat::RewardedVideo), "rewarded_video");
    EXPECT_EQ(CamelCaseToWords("adMaxDebugger"), "Ad Max Debugger");
    EXPECT_EQ(CamelCaseToWords(""), "");
}

}  // namespace
}  // namespace Nobrin
