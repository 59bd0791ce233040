// Picks the ports and the services, and starts the game in a window.
#include <cstdlib>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/local_setup.h"
#include "engine/audio/audio_device.h"
#include "engine/core/app_info.h"
#include "engine/core/random.h"
#include "game/shell/launch.h"
#include "platform/audio/open_al_device.h"
#include "platform/device/desktop_device.h"
#include "platform/graphics/gl_window.h"
#include "platform/window/window_host.h"

namespace {

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/') return std::filesystem::path(dataHome) / "parcel-pantry";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/parcel-pantry";
}

void Play(const std::filesystem::path& dataFolder) {
    App::OpenDataFolder(dataFolder);
    Platform::GlWindow window({.title = Engine::AppInfo::Current().productName});
    window.SetIcon(Engine::Sprite::Find("brand/icon"));
    Platform::WindowHost host(window);
    Engine::Device::Install(std::make_shared<Platform::DesktopDevice>());
    Engine::AudioDevice::Install(Platform::OpenAlDevice::Open());
    Engine::Random::SeedRun(std::random_device()());
    App::InstallServices();

    Game::Launch();
    host.Run();

    Engine::Device::Install(nullptr);
    App::Close();
}

}  // namespace

int main(int argc, char** argv) {
    const Engine::AppInfo& info = Engine::AppInfo::Current();
    std::string dataFolder = DefaultDataFolder();
    CLI::App options(info.productName + ": tap goods off the shelves and pack them into boxes.", "parcel-pantry");
    options.set_version_flag("--version", info.productName + " " + info.version);
    options.add_option("--data", dataFolder, "Where progress is kept")->type_name("DIR")->capture_default_str();
    options.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + ". Try --help.\n"; });
    CLI11_PARSE(options, argc, argv);

    try {
        Play(dataFolder);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
