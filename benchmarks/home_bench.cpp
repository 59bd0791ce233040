// home-bench [--frames N] [--level N] [--size WxH]: what a frame of the home screen costs at rest, once the start-up's
// fly-ins and popups are over, for a player far enough on that every feature button shows. It prints the median and
// the slowest tenth of a frame's logic and draw list, and the draw calls that a frame takes, which must stay within 25.
#include <chrono>
#include <vector>

#include "bench_host.h"
#include "engine/render/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDrawBudget = 25;

struct Options {
    int frames = 1200;
    int level = 40;
    std::string size = "1080x1920";
};

}  // namespace

int Run(const Options& options) {
    const glm::ivec2 window = Bench::ParseSize(options.size);
    Bench::Host host(window);
    const Bench::Game game(host);

    Game::DataManager::Local().SetCurrentLevel(options.level);
    Bench::Game::SkipTutorials();
    Game::MasterUIRoot::Instance()->StartLoadingScreenForNewScene(Game::SceneNames::kHome, {}, {});
    host.RunUntil(Bench::IsCurtainShown);
    const bool rested = host.RunUntil(
        [] {
            Bench::CloseHomePopup();
            return Bench::HomeAtRest();
        },
        300);
    if (!rested) throw std::runtime_error("the home screen never came to rest");
    fmt::print("home screen at level {}, {}x{}\n", options.level, window.x, window.y);

    std::vector<Bench::FrameSample> samples;
    samples.reserve(size_t(options.frames));
    for (int frame = 0; frame < options.frames; ++frame) {
        const auto start = Clock::now();
        host.Frame();
        const int draws = Engine::Renderer::BuildFrame();
        const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
        samples.push_back({spent.count(), draws});
    }

    const Bench::DrawCalls draws = Bench::PrintFrames(samples);
    fmt::print("draw calls: median {}, most {} (budget {})\n", draws.median, draws.most, kDrawBudget);
    return draws.most <= kDrawBudget ? 0 : 2;
}

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("What a frame of the home screen costs at rest.", "home-bench");
    parser.add_option("--frames", options.frames, "Frames to measure");
    parser.add_option("--level", options.level, "The player's level");
    parser.add_option("--size", options.size, "The window, in pixels");
    return Bench::Main(parser, argc, argv, [&] { return Run(options); });
}
