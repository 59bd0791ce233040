// board-bench [--frames N] [--level N] [--size WxH]: what a frame of the board with its HUD costs on the fullest
// shipped level (or the given one), while a bot plays it. It prints the median and the slowest tenth of a frame's logic
// and draw list, and the draw calls that the frame takes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "app/local_setup.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "game/board/entities_manager.h"
#include "game/board/items/goods_item.h"
#include "game/data/data_manager.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/config/level_order_definition.h"
#include "game/level/constant.h"
#include "game/level/director/auto_play_bot.h"
#include "game/level/game_director.h"
#include "game/shell/launch.h"
#include "game/shell/loading/initializer_loading_panel.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/shell/scene_names.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr double kTapEvery = 0.35;

struct Options {
    int frames = 3000;
    int level = 0;
    std::string size = "1080x1920";
};

struct Sample {
    double milliseconds;
    int draws;
};

class Host {
public:
    explicit Host(glm::ivec2 window)
        : _clock(std::make_shared<VirtualClock>(*DateTime::Parse("2026-03-07T12:00:00Z"), std::nullopt)) {
        Engine::Clock::Install(_clock);
        Screen::SetWindowSize(window);
    }

    void Frame() {
        _clock->AdvanceSeconds(kFrame);
        Runtime::RunFrame(kFrame);
    }

    bool RunUntil(const std::function<bool()>& condition, double seconds = 60) {
        for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += kFrame) {
            Frame();
        }
        return condition();
    }

private:
    std::shared_ptr<VirtualClock> _clock;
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

bool IsCurtainShown() {
    const auto master = Game::MasterUIRoot::Instance();
    return master && master->Curtain().IsShown();
}

int Run(const Options& options) {
    glm::ivec2 window{};
    if (std::sscanf(options.size.c_str(), "%dx%d", &window.x, &window.y) != 2) throw CLI::ValidationError("--size");
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("board-bench-{}", ::getpid());
    std::filesystem::create_directories(folder);

    Host host(window);
    App::OpenDataFolder(folder);
    Random::SeedRun(1);
    const auto device = Device::InstallVirtual();
    const Services::LocalServices services = App::InstallServices();
    Game::Launch();
    if (!host.RunUntil([] { return Game::LocalDataManager::Instance() && Game::DataManager::Local().Initialzied(); }))
        throw std::runtime_error("the player's data has not loaded");

    if (!host.RunUntil(IsCurtainShown)) throw std::runtime_error("the splash has not handed over");
    // Only now are the level order and its records in.
    const auto [level, items] = options.level > 0 ? std::pair(options.level, ItemCount(options.level)) : FullestLevel();
    Game::DataManager::Local().SetCurrentLevel(level);
    Game::DataManager::Local().PlayerData().hasDoneTutorials = EnumValues<Game::LiveOpsType>();
    Game::DataManager::Local().PlayerData().hasDoneBoosterTutorials = EnumValues<Game::IDs::Booster>();
    Game::MasterUIRoot::Instance()->StartLoadingScreenForNewScene(Game::SceneNames::kGame, {}, {});
    host.RunUntil(IsCurtainShown);
    fmt::print("level {} ({} goods), {}x{}\n", level, items, window.x, window.y);
    if (!host.RunUntil([] { return !IsCurtainShown() && Game::GameDirector::HasAllowLevelInteraction; }))
        throw std::runtime_error("the level takes no taps");

    std::vector<Sample> samples;
    samples.reserve(size_t(options.frames));
    double sinceTap = 0;
    int taps = 0;
    for (int frame = 0; frame < options.frames; ++frame) {
        // The tap itself is input, and belongs to the frame that follows it.
        if ((sinceTap += kFrame) >= kTapEvery && Game::AutoPlayBot::IsReady()) {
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
        if (Scenes::Active().Name() == Game::SceneNames::kGame && !IsCurtainShown())
            samples.push_back({spent.count(), draws});
    }

    if (samples.empty()) throw std::runtime_error("no frame of the level was measured");
    auto byTime = samples;
    std::ranges::sort(byTime, {}, &Sample::milliseconds);
    auto byDraws = samples;
    std::ranges::sort(byDraws, {}, &Sample::draws);
    const auto at = [](const std::vector<Sample>& sorted, double share) {
        return sorted[size_t(share * double(sorted.size() - 1))];
    };
    fmt::print("frames {}: logic and draw list median {:.3f} ms, 90th {:.3f} ms, slowest {:.3f} ms\n", samples.size(),
               at(byTime, 0.5).milliseconds, at(byTime, 0.9).milliseconds, byTime.back().milliseconds);
    fmt::print("draw calls: median {}, most {}\n", at(byDraws, 0.5).draws, byDraws.back().draws);
    fmt::print("the bot tapped {} times; {} goods are left\n", taps,
               Game::GameDirector::Instance() ? Game::GameDirector::EntitiesManager().GoodsItems().size() : 0);

    Runtime::Quit();
    App::Close();
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("What a frame of the board costs.", "board-bench");
    parser.add_option("--frames", options.frames, "Frames to measure");
    parser.add_option("--level", options.level, "The level to play; the fullest shipped one by default");
    parser.add_option("--size", options.size, "The window, in pixels");
    CLI11_PARSE(parser, argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
