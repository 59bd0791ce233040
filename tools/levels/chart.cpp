/*
 * Draws the measured levels as one SVG text with two bar panels, win rate above and minutes below,
 * and a legend at the foot. Both panels share the same horizontal place for a level, so its two
 * bars stand in line. SVG counts y downwards, so each bar starts at the panel's bottom less its
 * own height. Grid lines are added before the bars, because later elements cover earlier ones.
 */
#include "chart.h"

#include <algorithm>

#include <fmt/core.h>

namespace Levels {
namespace {

using Game::LevelDifficultType;

// The step from one level to the next. Bars are drawn one narrower, which leaves a thin gap
// between them.
constexpr int kBar = 6;
constexpr int kLeft = 60;
constexpr int kPanelHeight = 220;
constexpr int kGap = 60;
// The top of the length panel. Longer runs are cut to it, so that no bar grows into the panel
// above.
constexpr float kMostMinutes = 8;

const char* ColourOf(LevelDifficultType type) {
    switch (type) {
        case LevelDifficultType::Hard: return "#e8743b";
        case LevelDifficultType::HardPlus: return "#c0392b";
        case LevelDifficultType::Medium:
        case LevelDifficultType::MediumPLus: return "#f1c40f";
        // Every difficulty not named above, EasyPlus and NoBrain among them, shares the colour of
        // easy.
        default: return "#5cb85c";
    }
}

}  // namespace

std::string ChartSvg(const std::vector<LevelStats>& levels) {
    const int width = kLeft + kBar * int(levels.size()) + 20;
    // Three gaps: above the first panel, between the two, and below the second, where the level
    // numbers and the legend go. That makes 620 in all, with the panels starting at 60 and 340.
    const int height = 2 * kPanelHeight + 3 * kGap;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="sans-serif" font-size="12">)"
        "\n<rect width=\"{0}\" height=\"{1}\" fill=\"#ffffff\"/>\n",
        width, height);
    const int winTop = kGap;
    const int lengthTop = 2 * kGap + kPanelHeight;
    svg += fmt::format("<text x=\"{}\" y=\"{}\" font-size=\"15\">Win rate by level (careful player, no aids)</text>\n",
                       kLeft, winTop - 20);
    svg += fmt::format(
        "<text x=\"{}\" y=\"{}\" font-size=\"15\">Minutes by level (median won run, at {} s a tap)</text>\n", kLeft,
        lengthTop - 20, kSecondsPerTap);
    for (int percent = 0; percent <= 100; percent += 25) {
        // Multiplying before dividing matters in whole numbers, since 25 / 100 alone would be 0.
        // For 25% the line falls at 60 + 220 - 55 = 225.
        const int y = winTop + kPanelHeight - kPanelHeight * percent / 100;
        svg += fmt::format(
            "<line x1=\"{}\" x2=\"{}\" y1=\"{}\" y2=\"{}\" stroke=\"#dddddd\"/>"
            "<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{}%</text>\n",
            kLeft, width - 20, y, y, kLeft - 6, y + 4, percent);
    }
    for (int minutes = 0; minutes <= int(kMostMinutes); minutes += 2) {
        const int y = lengthTop + kPanelHeight - int(float(kPanelHeight) * float(minutes) / kMostMinutes);
        svg += fmt::format(
            "<line x1=\"{}\" x2=\"{}\" y1=\"{}\" y2=\"{}\" stroke=\"#dddddd\"/>"
            "<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{}</text>\n",
            kLeft, width - 20, y, y, kLeft - 6, y + 4, minutes);
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelStats& level = levels[i];
        const int x = kLeft + kBar * int(i);
        const int winHeight = int(float(kPanelHeight) * level.WinRate());
        svg += fmt::format(
            "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"><title>Level {}: {:.0f}%</title></rect>\n",
            x, winTop + kPanelHeight - winHeight, kBar - 1, winHeight, ColourOf(level.difficulty), level.number,
            100 * level.WinRate());
        // At 2 seconds a tap, 120 taps make 4 minutes, which fills half the panel, a bar of 110. A
        // level that was never won has a median of 0 and so gets no visible bar.
        const float minutes = std::min(kMostMinutes, float(level.medianWinTaps) * kSecondsPerTap / 60);
        const int lengthHeight = int(float(kPanelHeight) * minutes / kMostMinutes);
        svg += fmt::format(
            "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#3b7dd8\"><title>Level {}: {:.1f} "
            "min</title></rect>\n",
            x, lengthTop + kPanelHeight - lengthHeight, kBar - 1, lengthHeight, level.number, minutes);
        // Goes by the level's number and not its index, so the labels stay right when only some
        // levels are charted.
        if (level.number % 10 == 0) {
            for (const int top : {winTop, lengthTop}) {
                svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", x + kBar / 2,
                                   top + kPanelHeight + 16, level.number);
            }
        }
    }
    const int legendY = height - 14;
    int legendX = kLeft;
    for (const auto& [label, type] :
         {std::pair{"easy", LevelDifficultType::Easy}, std::pair{"medium", LevelDifficultType::Medium},
          std::pair{"Hard", LevelDifficultType::Hard}, std::pair{"HardPlus", LevelDifficultType::HardPlus}}) {
        // The colours come from ColourOf, so the legend cannot drift from the bars of the upper
        // panel.
        svg += fmt::format(
            "<rect x=\"{}\" y=\"{}\" width=\"12\" height=\"12\" fill=\"{}\"/><text x=\"{}\" y=\"{}\">{}</text>\n",
            legendX, legendY - 10, ColourOf(type), legendX + 16, legendY, label);
        legendX += 100;
    }
    return svg + "</svg>\n";
}

}  // namespace Levels
