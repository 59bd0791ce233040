// Picks the ports and the services, and starts the game in a window.
#include <cstdlib>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/window_play.h"
#include "engine/core/app_info.h"
#include "engine/core/log.h"

namespace {

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/') return std::filesystem::path(dataHome) / "parcel-pantry";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/parcel-pantry";
}

}  // namespace

int main(int argc, char** argv) {
    const Engine::AppInfo& info = Engine::AppInfo::Current();
    std::string dataFolder = DefaultDataFolder();
    CLI::App options(info.productName + ": tap goods off the shelves and pack them into boxes.", "parcel-pantry");
    options.set_version_flag("--version", info.productName + " " + info.version);
    bool verbose = false;
    options.add_option("--data", dataFolder, "Where progress and the log, game.log, are kept")
        ->type_name("DIR")
        ->capture_default_str();
    options.add_flag("--verbose", verbose, "Also writes the log to the terminal");
    options.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + ". Try --help.\n"; });
    CLI11_PARSE(options, argc, argv);
    // The log asks nothing of the player, so it goes to its file only. What stops the game still prints its one line.
    Engine::Log::SetConsoleLevel(verbose ? std::optional(Engine::Log::Level::Info) : std::nullopt);

    try {
        App::PlayInWindow(
            {.dataFolder = dataFolder, .window = {.title = info.productName}, .seed = std::random_device()()});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
