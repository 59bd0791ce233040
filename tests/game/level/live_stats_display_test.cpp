#include "game/level/tools/live_stats_display.h"

#include <gtest/gtest.h>

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/frames.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using namespace Testing;

class LiveStats : public SavedGame {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(LiveStats, ShowsTheRatingLinesOverAShadeInASixtiethOfTheScreen) {
    LiveStatsDisplay& stats = LiveStatsDisplay::Instance();
    // Before any level has set its difficulty manager, the figures of the level are an empty line.
    EXPECT_EQ(stats.Text(),
              "\nPlayer Rating: \nRating: 1500, \n Rating Deviation: 350, \n Volatility: 0.06\n"
              "Next Level Rating: 1100 \nDeficit: -400 \n");

    // 33 whole pixels of 2000 / 60, which is 32.4 canvas units at this size.
    Engine::Screen::SetWindowSize({1100, 2000});
    stats.ToggleDisplayStats();
    RunFrames(1);
    const Engine::Label* label = stats.GetNode().GetInChildren<Engine::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->IsActiveAndEnabled());
    EXPECT_EQ(label->Text(), stats.Text());
    EXPECT_NEAR(label->Style().size * Engine::Canvas::ScaleFactor(), 33, 1e-3f);
    EXPECT_EQ(label->Style().color, Engine::Color::White());
    const Engine::Image* shade = stats.GetNode().GetInChildren<Engine::Image>();
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->GetColor(), Engine::Color(0, 0, 0, 0.4f));

    stats.ToggleDisplayStats();
    EXPECT_FALSE(stats.IsDisplayingStats());
    EXPECT_FALSE(label->IsActiveAndEnabled());
}

}  // namespace
}  // namespace Game
