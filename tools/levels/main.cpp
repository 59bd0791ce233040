// Writes the game's levels from the plan, and plays them with a careful player to measure them. See docs/levels.md.
#include <algorithm>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "asset_writer.h"
#include "chart.h"
#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/json_binding.h"
#include "level_maker.h"
#include "plan.h"
#include "player_model.h"

namespace Levels {
namespace {

// What the command line can set. The values here are the defaults, and the paths are relative to
// the folder that the tool is run from. An empty chart path means no chart, and 0 in only means
// every level.
struct Options {
    std::string plan = "tools/levels/plan.txt";
    std::string assets = "assets";
    uint64_t seed = 2027;
    int runs = 20;
    std::string chart;
    int only = 0;
};

int Write(const Options& options) {
    // Must come before WriteAssets, which loads configuration from this folder to work out the
    // second order.
    Engine::Assets::SetFolder(options.assets);
    const auto plan = ReadPlan(options.plan);
    std::vector<Game::LevelInfo> levels;
    for (const PlannedLevel& level : plan) {
        // Each level has a seed of its own, so changing the deal of one level leaves the others as
        // they were. Seed 2027, level 12 and deal 3 give (2027000 + 12) * 100 + 3 = 202701203.
        // Seeds stay distinct while numbers are below 1000 and deals below 100.
        levels.push_back(MakeLevel(level, (options.seed * 1000 + uint64_t(level.number)) * 100 + uint64_t(level.deal)));
    }
    // All levels are made before the first file is written, so a plan that MakeLevel rejects
    // changes nothing on disk.
    WriteAssets(options.assets, plan, levels);
    fmt::print("Wrote {} levels into {}.\n", levels.size(), options.assets);
    return 0;
}

// Takes a copy, so the caller's order survives the sort. An even count gives the upper of the two
// middle values: 10, 12, 14, 20 gives 14.
int Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Measures the files in the assets folder and not freshly made levels, so a changed plan must be
// written before it is played. The plan only says which levels to play and names their shapes.
int Play(const Options& options) {
    Engine::Assets::SetFolder(options.assets);
    const auto plan = ReadPlan(options.plan);
    const auto curves = Engine::Assets::LoadConfig<Game::LevelCurves>("levels/LevelCurves");
    if (!curves) throw std::runtime_error("The curves cannot be read.");
    // Checked up front, as the loop below would otherwise skip every level and end without a word.
    if (options.only != 0 && std::ranges::find(plan, options.only, &PlannedLevel::number) == plan.end()) {
        throw std::runtime_error(fmt::format("Level {} is not in the plan.", options.only));
    }

    std::vector<LevelStats> stats;
    for (const PlannedLevel& planned : plan) {
        if (options.only != 0 && planned.number != options.only) continue;
        const auto text =
            Engine::Assets::LoadText(fmt::format("levels/{}", Engine::FormatValue(planned.number, "000")));
        const auto level = text ? Engine::ParseJson<Game::LevelInfo>(*text) : std::nullopt;
        const std::string name = fmt::format("Level {}", planned.number);
        const auto curve = std::ranges::find(curves->items, name, &Game::LevelDifficultConfig::name);
        // A missing level file, one that does not parse and a missing curve all end here, which
        // stops the whole run.
        if (!level || curve == curves->items.end()) throw std::runtime_error(name + " cannot be read.");

        LevelStats level_stats{.number = planned.number, .difficulty = curve->difficultType, .runs = options.runs};
        std::vector<int> taps;
        std::vector<int> winTaps;
        for (int run = 0; run < options.runs; ++run) {
            // The seed depends only on the run and the level, so playing again repeats the same
            // games and a difference comes from the levels or the code. Run 2 of level 15 uses 2 *
            // 7919 + 15 = 15853.
            const PlayResult result = PlayLevel(*level, *curve, uint64_t(run) * 7919 + uint64_t(planned.number));
            level_stats.wins += result.won;
            level_stats.stuck += result.stuck;
            taps.push_back(result.taps);
            if (result.won) winTaps.push_back(result.taps);
        }
        level_stats.medianTaps = Median(taps);
        level_stats.medianWinTaps = Median(winTaps);
        stats.push_back(level_stats);
        fmt::print("{:3} {:12} {:10} win {:3.0f}%  stuck {:2}  taps {:4}  won in {:4}  ~{:.1f} min\n", planned.number,
                   planned.shape, Engine::EnumName(curve->difficultType), 100 * level_stats.WinRate(),
                   level_stats.stuck, level_stats.medianTaps, level_stats.medianWinTaps,
                   float(level_stats.medianWinTaps) * kSecondsPerTap / 60);
    }
    if (!options.chart.empty()) WriteText(options.chart, ChartSvg(stats));
    return 0;
}

}  // namespace
}  // namespace Levels

int main(int argc, char** argv) {
    Levels::Options options;
    CLI::App parser("Writes the levels from their plan, and measures them with a careful player.", "levels");
    // Has to precede the options, which take over these defaults when they are added.
    parser.option_defaults()->always_capture_default();
    parser.require_subcommand(1);
    // This option and the next belong to the parser itself, so they go before the subcommand's
    // name on the command line.
    parser.add_option("--plan", options.plan, "The plan, one line a level");
    parser.add_option("--assets", options.assets, "The game's assets folder");
    CLI::App* write = parser.add_subcommand("write", "Writes the levels, their curves, the bands and the orders");
    write->add_option("--seed", options.seed, "Fixes all chance");
    CLI::App* play = parser.add_subcommand("play", "Plays every shipped level and reports win rate and length");
    play->add_option("--runs", options.runs, "Runs of each level, each with a seed of its own");
    play->add_option("--chart", options.chart, "Writes the chart here, as SVG");
    play->add_option("--only", options.only, "Plays this level alone");
    try {
        parser.parse(argc, argv);
        // Exactly one subcommand is required, so if it is not write it must be play.
        return write->parsed() ? Levels::Write(options) : Levels::Play(options);
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here too, and exit then prints the text and returns 0. This
        // handler must stand first, since a ParseError is also a std::exception.
        return parser.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
