/*
 * Checks the countdown texts against a table, then runs two frame-driven components on one node
 * with the clock stopped and started again.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/common/utilities/renderer_texture_animator.h"
#include "game/common/utilities/time_utility.h"
#include "game/common/utilities/update_optimize_behaviour.h"
#include "support/frames.h"

namespace Game {
namespace {

TEST(TimeUtility, CountdownTexts) {
    using enum TimeFormatType;
    // The columns are the seconds, the format, the hours for the warning, the text and the
    // warning. The hour limit is inclusive: with 24 hours, 86400 still warns and 86401 does not.
    // Negative time prints as zero in a known format, while an unknown format prints the raw
    // number. 90061 is one day, one hour, one minute and one second, of which Mmss keeps the last
    // two parts.
    const std::tuple<int64_t, TimeFormatType, int, std::string_view, bool> cases[] = {
        {0, AutoDetect, 0, "0d:00:00:00", true},
        {-5, Short, 0, "0m 0s", true},
        {-5, TimeFormatType(9), 0, "-5", false},
        {59, Short, 1, "59s", false},
        {61, Short, 1, "1m 1s", false},
        {3600, Short, 1, "60m", false},
        {86399, AutoDetect, 24, "23:59:59", true},
        {86399, AutoDetectNoWarning, 24, "23:59:59", false},
        {86400, AutoDetect, 100, "1d 00:00:00", false},
        {86400, Hhmmss, 24, "24:00:00", true},
        {86401, Hhmmss, 24, "24:00:01", false},
        {90061, AutoDetectHideLongDays, 0, "1d 01h", false},
        {90061, DdHh, 48, "1d 01h", true},
        {90061, Mmss, 0, "01:01", false},
    };
    for (const auto& [seconds, style, hours, text, warning] : cases) {
        const auto result = TimeUtility::FormatTimeDuration(seconds, style, hours);
        EXPECT_EQ(result.text, text);
        EXPECT_EQ(result.warning, warning) << text;
    }
    EXPECT_EQ(TimeUtility::FormatTimeDuration(3599, AutoDetect), "59:59");
    EXPECT_EQ(TimeUtility::FormatTimeDuration(0, AutoDetect), "0d:00");
    EXPECT_EQ(TimeUtility::FormatTimeDuration(3600, AutoDetectNoWarning), "3600");
}

TEST(Utilities, APauseStopsTheFlipBookButNotThrottledUpdates) {
    struct Watcher : UpdateOptimizeBehaviour {
        void DoUpdate() override { ++runs; }
        int runs = 0;
    };
    Engine::Node& node = Engine::Node::Create("Sign");
    // Keeps the components from being enabled until the pictures are set.
    node.SetActive(false);
    auto& renderer = node.Add<Engine::SpriteRenderer>();
    auto& book = node.Add<Halvern::RendererTextureAnimator>();
    // The second sprite is empty, so a flip shows as the renderer having no sprite.
    book.textures = {Engine::Sprite::White(), Engine::Sprite()};
    auto& watcher = node.Add<Watcher>();
    node.SetActive(true);

    Engine::Time::SetScale(0);
    Testing::RunSeconds(2.5);
    // Three runs within 2.5 seconds at time scale 0 show that the throttle goes by unscaled time.
    EXPECT_EQ(watcher.runs, 3);
    EXPECT_TRUE(renderer.Sprite());
    Engine::Time::SetScale(1);
    Testing::RunSeconds(0.1);
    EXPECT_FALSE(renderer.Sprite());
}

}  // namespace
}  // namespace Game
