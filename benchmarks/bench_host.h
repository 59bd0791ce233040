// The game, booted as a player would start it, on a virtual clock and a window of a given size, for benchmarks that
// measure whole frames.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "app/local_setup.h"
#include "bench_main.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/level/game_director.h"
#include "game/shell/launch.h"
#include "game/shell/loading/initializer_loading_panel.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/shell/scene_names.h"

namespace Bench {

class Host {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit Host(glm::ivec2 window)
        : _clock(
              std::make_shared<Engine::VirtualClock>(*Engine::DateTime::Parse("2026-03-07T12:00:00Z"), std::nullopt)) {
        Engine::Clock::Install(_clock);
        Engine::Screen::SetWindowSize(window);
    }

    void Frame() {
        _clock->AdvanceSeconds(kFrame);
        Engine::Runtime::RunFrame(kFrame);
    }

    bool RunUntil(const std::function<bool()>& condition, double seconds = 60) {
        for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += kFrame) {
            Frame();
        }
        return condition();
    }

private:
    std::shared_ptr<Engine::VirtualClock> _clock;
};

inline glm::ivec2 ParseSize(const std::string& size) {
    glm::ivec2 window{};
    if (std::sscanf(size.c_str(), "%dx%d", &window.x, &window.y) != 2) throw CLI::ValidationError("--size");
    return window;
}

inline bool IsCurtainShown() {
    const auto master = Game::MasterUIRoot::Instance();
    return master && master->Curtain().IsShown();
}

// Whether the level on screen takes taps.
inline bool InPlay() {
    return !IsCurtainShown() && Engine::Scenes::Active().Name() == ::Game::SceneNames::kGame &&
           ::Game::GameDirector::HasAllowLevelInteraction;
}

// Whether the home screen is still, once its fly-ins are over and no popup is on it.
inline bool HomeAtRest() {
    const auto root = ::Game::HomeUIRoot::Instance();
    if (!root || IsCurtainShown()) return false;
    return root->AllowTutorialSequences() && !root->tweenFXManager->Processing() &&
           !::Game::HomeUIRoot::PanelHome()->IsBusy(true);
}

// Chests that fell due and offers greet the player at home; this closes the one on top as a player would.
inline void CloseHomePopup() {
    ::Game::PanelHome* panels = ::Game::HomeUIRoot::PanelHome();
    Quendel::PanelController* top = panels != nullptr ? panels->TopPanel() : nullptr;
    if (top != nullptr && top->Displayed() && !top->Transiting()) top->Back();
}

// A fresh player's game in a folder of its own, up to the moment the splash hands over.
class Game {
public:
    explicit Game(Host& host) : _folder(std::filesystem::temp_directory_path() / fmt::format("bench-{}", ::getpid())) {
        std::filesystem::create_directories(_folder);
        App::OpenDataFolder(_folder);
        Engine::Random::SeedRun(1);
        _device = Engine::Device::InstallVirtual();
        _services = App::InstallServices();
        ::Game::Launch();
        if (!host.RunUntil(
                [] { return ::Game::LocalDataManager::Instance() && ::Game::DataManager::Local().Initialzied(); })) {
            throw std::runtime_error("the player's data has not loaded");
        }
        if (!host.RunUntil(IsCurtainShown)) throw std::runtime_error("the splash has not handed over");
    }
    // The player has seen every tutorial, so that none stands in the way of what is measured.
    static void SkipTutorials() {
        ::Game::LocalDataManager& local = ::Game::DataManager::Local();
        local.PlayerData().hasDoneTutorials = Engine::EnumValues<::Game::LiveOpsType>();
        local.PlayerData().hasDoneBoosterTutorials = Engine::EnumValues<::Game::IDs::Booster>();
    }

    ~Game() {
        Engine::Runtime::Quit();
        App::Close();
        std::filesystem::remove_all(_folder);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    std::filesystem::path _folder;
    decltype(Engine::Device::InstallVirtual()) _device;
    Services::LocalServices _services;
};

// One measured frame: its logic and draw list, and the draw calls it took.
struct FrameSample {
    double milliseconds;
    int draws;
};

// The element that lies that share of the way along a sorted list: 0.5 is the median.
template <class T>
const T& AtShare(const std::vector<T>& sorted, double share) {
    return sorted[size_t(share * double(sorted.size() - 1))];
}

struct DrawCalls {
    int median;
    int most;
};

// Prints the median, the 90th percentile and the slowest of the frames' times, and gives their draw calls.
inline DrawCalls PrintFrames(const std::vector<FrameSample>& samples) {
    auto byTime = samples;
    std::ranges::sort(byTime, {}, &FrameSample::milliseconds);
    auto byDraws = samples;
    std::ranges::sort(byDraws, {}, &FrameSample::draws);
    fmt::print("frames {}: logic and draw list median {:.3f} ms, 90th {:.3f} ms, slowest {:.3f} ms\n", samples.size(),
               AtShare(byTime, 0.5).milliseconds, AtShare(byTime, 0.9).milliseconds, byTime.back().milliseconds);
    return {.median = AtShare(byDraws, 0.5).draws, .most = byDraws.back().draws};
}

}  // namespace Bench
