// The game, booted as a player would start it, on a virtual clock and a window of a given size, for benchmarks that
// measure whole frames.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "app/local_setup.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/runtime.h"
#include "engine/scene/screen.h"
#include "game/data/data_manager.h"
#include "game/shell/launch.h"
#include "game/shell/loading/initializer_loading_panel.h"
#include "game/shell/loading/master_ui_root.h"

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

}  // namespace Bench
