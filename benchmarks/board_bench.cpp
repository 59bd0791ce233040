// board-bench [--frames N] [--level N] [--size WxH]: what a frame of the board with its HUD costs on the fullest
// shipped level (or the given one), while a bot plays it. It prints the median and the slowest tenth of a frame's logic
// and draw list, and the draw calls that the frame takes.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_host.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/board/entities_manager.h"
#include "game/board/items/goods_item.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/config/level_order_definition.h"
#include "game/level/constant.h"
#include "game/level/director/auto_play_bot.h"
#include "game/level/game_director.h"
#include "game/shell/scene_names.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

constexpr double kTapEvery = 0.35;

struct Options {
    int frames = 3000;
    int level = 0;
    std::string size = "1080x1920";
};

// The number of goods in the level that the player meets at that number, or -1 when it cannot be read.
int ItemCount(int level) {
    const Game::LevelOrderDefinition* order = Game::DataManager::Config().LevelOrderConfig();
    const Game::SOLevel* named = order != nullptr ? order->GetLevel(level - 1) : nullptr;
    const Game::SOLevel record = named != nullptr ? *named : Game::SOLevel::Numbered(level);
    try {
        int count = 0;
        for (const Game::CellInfo& cell : record.Level().cells) {
            for (const Game::ItemsInLayerCell& layer : cell.itemsLayer) {
                count += int(std::ranges::count_if(layer.items, Game::ItemsInLayerCell::IsGoods));
            }
        }
        return count;
    } catch (const std::exception&) {
        return -1;
    }
}

std::pair<int, int> FullestLevel() {
    std::pair<int, int> fullest{1, -1};
    for (int level = 1; level <= Game::Constant::CURRENT_LOOP_LEVEL; ++level) {
        if (const int count = ItemCount(level); count > fullest.second) fullest = {level, count};
    }
    return fullest;
}

int Run(const Options& options) {
    const glm::ivec2 window = Bench::ParseSize(options.size);
    Bench::Host host(window);
    const Bench::Game game(host);
    // Only now are the level order and its records in.
    const auto [level, items] = options.level > 0 ? std::pair(options.level, ItemCount(options.level)) : FullestLevel();
    Game::DataManager::Local().SetCurrentLevel(level);
    Bench::Game::SkipTutorials();
    Game::MasterUIRoot::Instance()->StartLoadingScreenForNewScene(Game::SceneNames::kGame, {}, {});
    host.RunUntil(Bench::IsCurtainShown);
    fmt::print("level {} ({} goods), {}x{}\n", level, items, window.x, window.y);
    if (!host.RunUntil([] { return !Bench::IsCurtainShown() && Game::GameDirector::HasAllowLevelInteraction; }))
        throw std::runtime_error("the level takes no taps");

    std::vector<Bench::FrameSample> samples;
    samples.reserve(size_t(options.frames));
    double sinceTap = 0;
    int taps = 0;
    for (int frame = 0; frame < options.frames; ++frame) {
        // The tap itself is input, and belongs to the frame that follows it.
        if ((sinceTap += Bench::Host::kFrame) >= kTapEvery && Game::AutoPlayBot::IsReady()) {
            if (Game::GoodsItem* item = Game::AutoPlayBot::ChooseItem()) {
                item->OnPointerClick({});
                ++taps;
            }
            sinceTap = 0;
        }
        const auto start = Clock::now();
        host.Frame();
        const int draws = Renderer::BuildFrame();
        const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
        if (Scenes::Active().Name() == Game::SceneNames::kGame && !Bench::IsCurtainShown())
            samples.push_back({spent.count(), draws});
    }

    if (samples.empty()) throw std::runtime_error("no frame of the level was measured");
    const Bench::DrawCalls draws = Bench::PrintFrames(samples);
    fmt::print("draw calls: median {}, most {}\n", draws.median, draws.most);
    fmt::print("the bot tapped {} times; {} goods are left\n", taps,
               Game::GameDirector::Instance() ? Game::GameDirector::EntitiesManager().GoodsItems().size() : 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("What a frame of the board costs.", "board-bench");
    parser.add_option("--frames", options.frames, "Frames to measure");
    parser.add_option("--level", options.level, "The level to play; the fullest shipped one by default");
    parser.add_option("--size", options.size, "The window, in pixels");
    return Bench::Main(parser, argc, argv, [&] { return Run(options); });
}
