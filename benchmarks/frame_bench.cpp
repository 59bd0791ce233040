// frame-bench [--levels N] [--from N] [--size WxH]: how long each frame's logic takes (input, updates, flows, tweens,
// layout and destruction; not the draw list) on the way into a level, from the curtain's closing until the board
// takes taps, and in the level while a bot plays it until it is won or lost. It plays N levels in a row and prints, for
// each of the two, the median, the 99th percentile and the slowest frame, and how many frames took over 8 ms.
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_host.h"
#include "engine/scene/scene.h"
#include "game/board/items/goods_item.h"
#include "game/level/director/auto_play_bot.h"
#include "game/level/game_director.h"
#include "game/shell/scene_names.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTapEvery = 0.35;
constexpr double kBudgetMs = 8;

struct Options {
    int levels = 5;
    int from = 20;
    std::string size = "1080x1920";
};

void Print(const char* name, std::vector<double> samples) {
    if (samples.empty()) return fmt::print("{}: no frames\n", name);
    std::ranges::sort(samples);
    const auto over = std::ranges::count_if(samples, [](double ms) { return ms > kBudgetMs; });
    fmt::print("{}: {} frames, median {:.3f} ms, 99th {:.3f} ms, slowest {:.3f} ms, {} over {:.0f} ms\n", name,
               samples.size(), Bench::AtShare(samples, 0.5), Bench::AtShare(samples, 0.99), samples.back(), over,
               kBudgetMs);
}

}  // namespace

int Run(const Options& options) {
    const glm::ivec2 window = Bench::ParseSize(options.size);
    Bench::Host host(window);
    const Bench::Game game(host);
    Bench::Game::SkipTutorials();
    Game::LocalDataManager& local = Game::DataManager::Local();
    local.PlayerData().rated = true;

    std::vector<double> wayIn, inLevel;
    const auto timed = [&host](std::vector<double>& samples) {
        const auto start = Clock::now();
        host.Frame();
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    int won = 0;
    for (int level = options.from; level < options.from + options.levels; ++level) {
        local.SetCurrentLevel(level);
        Game::MasterUIRoot::Instance()->StartLoadingScreenForNewScene(Game::SceneNames::kGame, {}, {});
        for (double elapsed = 0; !Bench::InPlay(); elapsed += Bench::Host::kFrame) {
            if (elapsed > 60) throw std::runtime_error(fmt::format("level {} takes no taps", level));
            timed(wayIn);
        }
        double sinceTap = 0;
        for (double elapsed = 0; !Game::GameDirector::IsGameEnded; elapsed += Bench::Host::kFrame) {
            if (elapsed > 600) throw std::runtime_error(fmt::format("level {} has not ended", level));
            if ((sinceTap += Bench::Host::kFrame) >= kTapEvery && Game::AutoPlayBot::IsReady()) {
                if (Game::GoodsItem* item = Game::AutoPlayBot::ChooseItem()) item->OnPointerClick({});
                sinceTap = 0;
            }
            timed(inLevel);
        }
        // A win is recorded a moment after the level ends.
        won += host.RunUntil([&] { return local.RealCurrentLevel() > level; }, 5);
    }
    fmt::print("levels {} to {} played, {} won, {}x{}\n", options.from, options.from + options.levels - 1, won,
               window.x, window.y);
    Print("on the way into a level", wayIn);
    Print("in a level", inLevel);
    return 0;
}

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("What a frame's logic costs on the way into a level and in it.", "frame-bench");
    parser.add_option("--levels", options.levels, "Levels to play in a row");
    parser.add_option("--from", options.from, "The first of them");
    parser.add_option("--size", options.size, "The window, in pixels");
    return Bench::Main(parser, argc, argv, [&] { return Run(options); });
}
