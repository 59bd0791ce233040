/*
 * Checks small pieces of the level's display: a countdown label, the scale that fits a background
 * to the screen, the multiplier bar for coins, and the coins that fly to a counter. The countdown
 * and the flying coins need a launched game and running time, so they use the fixture. The other
 * two are plain arithmetic and are called without any game.
 */
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/time/time_manager.h"
#include "game/hud/scenery/background_scale_by_screen.h"
#include "game/hud/scenery/currency_collect_effect.h"
#include "game/hud/widgets/time_remain_element.h"
#include "game/hud/win/coin_bar.h"
#include "support/frames.h"
#include "support/panel_screen.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using namespace Testing;

class HudWidgets : public SavedGame {
protected:
    void SetUp() override { Launch(); }
    // Any failure that reaches the log fails the test as well, even when all its own checks have
    // passed.
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    // Puts a label and a timer on one new node. The label comes first because the timer is built
    // with it, and the member is replaced at each call, so it belongs to the latest timer.
    TimeRemainElement& Timer() {
        Engine::Node& node = Engine::Node::Create("Timer");
        label = node.Add<Engine::Label>();
        TimeRemainElement& timer = node.Add<TimeRemainElement>(label);
        timer.Initialize();
        return timer;
    }

    Engine::Ref<Engine::Label> label;
};

TEST_F(HudWidgets, ACountdownTruncatesItsSecondsAndAPastEndFinishesAfterATenthOfASecond) {
    int finished = 0;
    // Half a second into the clock's second, so that 1800 s are 1799.5 s away.
    Play(0.5);
    TimeRemainElement& lives = Timer();
    // With true, the number is a span counted from now. With false, as further down, it is the
    // moment of the end in seconds.
    lives.SetTimeRemain(1800, TimeFormatType::Mmss, true, [&] { ++finished; });
    // Under a day, a countdown in minutes is in the warning colour from the start.
    EXPECT_EQ(label->Text(), "<color=#FF361C>29:59</color>");
    Play(2.05);
    // 1799.5 s less 2.05 s leaves 1797.45 s, which is cut to 1797 s, or 29:57.
    EXPECT_EQ(label->Text(), "<color=#FF361C>29:57</color>");
    // Disposing of a running timer ends it without calling its action.
    lives.Dispose();
    EXPECT_EQ(finished, 0);

    TimeRemainElement& over = Timer();
    over.SetTimeRemain(TimeManager::NowInSeconds() - 5, TimeFormatType::Mmss, false, [&] { ++finished; });
    // The end lies five seconds back, yet the label stops at zero and shows no negative time.
    EXPECT_EQ(label->Text(), "<color=#FF361C>00:00</color>");
    Play(0.05);
    EXPECT_EQ(finished, 0);
    Play(0.1);
    EXPECT_EQ(finished, 1);
}

TEST(BackgroundFit, CoversEveryScreenShapeAtTheSmallestScale) {
    const BackgroundFit fit{.imageSize = {1080, 1920}};
    struct Case {
        Engine::Vec2 screen;
        float scale;
    };
    // The image must cover the screen's shape, whatever its number of pixels. A screen of 1536 by
    // 2048 brought to the image's height of 1920 is 1440 wide, hence 1440 / 1080. A taller one is
    // matched by width, so 2400 / 1920 gives 1.25.
    for (const Case& each : {Case{{1080, 1920}, 1}, Case{{1080, 2400}, 1.25f}, Case{{1536, 2048}, 1440.0f / 1080},
                             Case{{1200, 1500}, 1536.0f / 1080}}) {
        EXPECT_FLOAT_EQ(fit.CoverScale(each.screen), each.scale) << each.screen.x << "x" << each.screen.y;
    }
}

TEST(CoinBar, MultipliesTheRewardInSinglePrecisionAndRoundsDown) {
    struct Case {
        int coins;
        float multiplier;
        int paid;
    };
    // In double precision 20 x 1.15 would give 22.
    for (const Case& each : {Case{25, 2, 50}, Case{25, 1.5f, 37}, Case{20, 1.15f, 23}, Case{25, 1, 25}}) {
        EXPECT_EQ(CoinBar::Multiply(each.coins, each.multiplier), each.paid) << each.coins << " x " << each.multiplier;
    }
    // Two ranges on either side of the middle. Their ends belong to them, as -186 and 310 show,
    // and 0 lies in the gap.
    const std::vector<Engine::Vec2> ranges{{-310, -186}, {186, 310}};
    EXPECT_TRUE(CoinBar::IsInRange(-186, ranges));
    EXPECT_TRUE(CoinBar::IsInRange(310, ranges));
    EXPECT_FALSE(CoinBar::IsInRange(0, ranges));
}

TEST_F(HudWidgets, CoinsFlyOnePerShareAndWholeSharesMayEndShort) {
    PanelScreen& screen = PanelScreen::Create();
    Engine::Node& target = screen.GetNode().AddChild("Counter");
    struct Case {
        int coinImages;
        int64_t gain;
        int flying;
        int64_t carried;
    };
    // Every coin carries the same whole share. Ten split over four images is 2 each, so 8 arrive
    // and the value ends at 108, not 110. A gain of 3 with ten images sends three coins of 1, and
    // no gain sends none.
    for (const Case& each : {Case{10, 3, 3, 3}, Case{4, 10, 4, 8}, Case{4, 0, 0, 0}}) {
        CurrencyCollectEffect& effect =
            CurrencyCollectEffect::Build(screen.GetNode().AddChild("Effect"), each.coinImages);
        effect.SetData(target, 100, 100 + each.gain);
        effect.Play();
        RunSeconds(2);
        int flown = 0;
        // The images that took part are still active after the run. They are counted under this
        // effect's own node, as the effects of earlier cases remain on the screen.
        for (const Engine::Image* coin : effect.GetNode().GetAllInChildren<Engine::Image>()) {
            flown += coin->GetNode().IsActive();
        }
        EXPECT_EQ(flown, each.flying) << each.gain;
        EXPECT_EQ(effect.CurrentValue(), 100 + each.carried) << each.gain;
    }
}

}  // namespace
}  // namespace Game
