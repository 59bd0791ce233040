// Picks the ports and the services, and starts the game in a window.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

#include "app/window_play.h"
#include "engine/core/app_info.h"
#include "engine/core/log.h"

namespace {

// As command-line programs have it: the option was not understood.
constexpr int kBadUsage = 2;

std::optional<std::filesystem::path> AbsolutePath(const char* path) {
    if (path == nullptr || *path != '/') return std::nullopt;
    return std::filesystem::path(path);
}

// HOME, or where the user database puts the user's home when HOME is not set (a service, a cron job, env -i). A
// relative one would follow the working folder, so that a start from elsewhere would be a new game.
std::optional<std::filesystem::path> HomeFolder() {
    if (auto home = AbsolutePath(std::getenv("HOME"))) return home;
    const passwd* user = getpwuid(getuid());
    return AbsolutePath(user != nullptr ? user->pw_dir : nullptr);
}

std::optional<std::filesystem::path> DefaultDataFolder() {
    if (const auto dataHome = AbsolutePath(std::getenv("XDG_DATA_HOME"))) return *dataHome / "parcel-pantry";
    if (const auto home = HomeFolder()) return *home / ".local/share/parcel-pantry";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const Engine::AppInfo& info = Engine::AppInfo::Current();
    const auto defaultFolder = DefaultDataFolder();
    std::string dataFolder = defaultFolder ? defaultFolder->string() : std::string();
    CLI::App options(info.productName + ": tap goods off the shelves and pack them into boxes.", "parcel-pantry");
    options.set_version_flag("--version", info.productName + " " + info.version);
    bool verbose = false;
    options.add_option("--data", dataFolder, "Where progress and the log, game.log, are kept")
        ->type_name("DIR")
        ->capture_default_str();
    options.add_flag("--verbose", verbose, "Also writes the log to the terminal");
    options.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + ". Try --help.\n"; });
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, with their text and status 0.
        return options.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }
    if (!defaultFolder && options.count("--data") == 0) {
        std::cerr << "No home folder was found to keep the saved game in: HOME is not set to a full path, and the user "
                     "database names none. Choose a folder with --data.\n";
        return EXIT_FAILURE;
    }
    // The log asks nothing of the player, so it goes to its file only. What stops the game still prints its one line.
    Engine::Log::SetConsoleLevel(verbose ? std::optional(Engine::Log::Level::Info) : std::nullopt);
    // A line for a pipe that nobody reads any more, such as a `| tee` whose terminal was closed, is dropped: the
    // signal would end the game wherever it was, in a save or in the quit that SIGHUP starts.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        App::PlayInWindow(
            {.dataFolder = dataFolder, .window = {.title = info.productName}, .seed = std::random_device()()});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
