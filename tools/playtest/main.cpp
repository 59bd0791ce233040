// Runs the very game that the player runs, from a script, on a virtual clock. See docs/playtest.md.
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/local_setup.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/runtime.h"
#include "engine/storage/power_cut.h"
#include "game/shell/launch.h"
#include "script_runner.h"

namespace Playtest {
namespace {

// The values set here are also the defaults that the help shows, since main has the parser capture
// them. Seed and start time are fixed values, not taken from the machine.
struct Options {
    std::string data;
    int64_t seed = 1;
    std::string now = "2026-03-07T12:00:00Z";
    std::string size = "1080x1920";
    std::string language = "en";
    std::string remote;
    bool offline = false;
    float slowServices = 0;
    bool failingServices = false;
    bool doubleAnswers = false;
    std::string storageFault = "off";
    bool powerCut = false;
    std::string record;
    std::string script;
};

// Each number is read from at most five digits, so it cannot overflow an int. The last %c is there
// to fail: 1080x1920 fills two fields and passes, 1080x1920p fills three and is refused, 1080
// fills one and is refused as well.
glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{};
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || size.x < 1 || size.y < 1) {
        throw UsageError("--size wants pixels such as 1080x1920");
    }
    return size;
}

// The order of the setup matters. Clock, recorder, disk fault and power cut are in place before
// the data folder opens, so that they cover the opening too; the device's facts and the services'
// conditions are set before the launch, so that the game's first questions meet them.
ExitStatus Run(const Options& options) {
    const auto now = Engine::DateTime::Parse(options.now);
    if (!now) throw UsageError("--now wants a time such as 2026-03-07T12:00:00Z");
    // A stream that was never opened has not failed, so for "-" the check passes, and the closed
    // file later makes the runner read standard input.
    std::ifstream file;
    if (options.script != "-") file.open(options.script);
    if (file.fail()) throw UsageError("cannot read " + options.script);

    VirtualHost host(*now, ParseSize(options.size));
    if (!options.record.empty()) host.Record();
    Platform::SqliteVfs::Inject(ParseStorageFault(options.storageFault));
    // The one seed serves three users: the power cut here, the engine's random numbers, and the
    // script runner's automatic player.
    if (options.powerCut) Engine::PowerCut::Follow(static_cast<uint64_t>(options.seed));
    App::OpenDataFolder(options.data);
    Engine::Random::SeedRun(options.seed);
    const auto device = Engine::Device::InstallVirtual();
    device->facts.language = options.language;
    if (options.offline) device->reachability = Engine::Reachability::NotReachable;
    const Services::LocalServices services = App::InstallServices();
    if (!options.remote.empty()) services.remoteConfig->UseFile(options.remote);
    for (Services::StandIn* standIn : std::initializer_list<Services::StandIn*>{
             services.adMediation.get(), services.analytics.get(), services.attribution.get(),
             services.notifications.get(), services.remoteConfig.get(), services.store.get(), services.storePage.get(),
             services.web.get()}) {
        standIn->conditions.delaySeconds = options.slowServices;
        standIn->conditions.failing = options.failingServices;
        standIn->conditions.doubleAnswers = options.doubleAnswers;
    }

    Game::Launch();
    // A script that fails returns a status instead of throwing, so the game still quits, and the
    // recording and the save are still written.
    const ExitStatus status = ScriptRunner(host, options.seed).Run(file.is_open() ? file : std::cin);
    Engine::Runtime::Quit();
    if (!options.record.empty()) host.WriteRecording(options.record);
    // As the game does, the line and a failure when the quit could not save.
    if (const auto unsaved = App::Close()) {
        std::cerr << *unsaved << '\n';
        // This outranks the script's own status: even a script that passed ends with 1 when its
        // game could not be saved.
        return kCommandFailed;
    }
    return status;
}

}  // namespace
}  // namespace Playtest

// Gives the shell 0 for a passed script, 1 for a failed command and 2 for bad usage.
int main(int argc, char** argv) {
    Playtest::Options options;
    CLI::App parser("Plays the game from a script, on a virtual clock.", "playtest");
    // The last of an option given twice holds, so that a later part of a scenario can move the clock on.
    parser.option_defaults()->always_capture_default()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.add_option("--data", options.data, "The folder with the saved game")->required();
    parser.add_option("--seed", options.seed, "Fixes all chance");
    parser.add_option("--now", options.now, "The time at the start; the zone comes from TZ");
    parser.add_option("--size", options.size, "The window, in pixels");
    parser.add_option("--lang", options.language, "The device's language");
    // The parser checks the file itself, so a missing one ends as bad usage before anything is set
    // up.
    parser.add_option("--remote", options.remote, "Replaces the remote values' file")->check(CLI::ExistingFile);
    parser.add_flag("--offline", options.offline, "The device has no connection");
    parser.add_option("--slow-services", options.slowServices, "Every service answers after that many seconds")
        ->check(CLI::NonNegativeNumber);
    parser.add_flag("--failing-services", options.failingServices, "Every service fails what it is asked");
    parser.add_option(
        "--storage-fault", options.storageFault,
        "The saved game's disk fails: full, readonly, io, refused or damaged, with :open, :read or :write, "
        "@CALLS that still work and xCALLS that fail");
    parser.add_flag("--power-cut", options.powerCut,
                    "The saved game's files are followed for the cut command, which the seed gives its chances");
    parser.add_flag("--double-answers", options.doubleAnswers, "The ad and store services report each reward twice");
    parser.add_option("--record", options.record, "Writes what the game plays to this WAVE file, frame by frame");
    parser.add_option("script", options.script, "A file of commands; - reads standard input")->required();
    try {
        parser.parse(argc, argv);
        return Playtest::Run(options);
    } catch (const CLI::ParseError& error) {
        // The parser prints its message or the help and returns 0 only when, as with --help,
        // nothing was wrong; its many other codes all become 2.
        return parser.exit(error) == 0 ? Playtest::kPassed : Playtest::kBadUsage;
    } catch (const Playtest::UsageError& error) {
        std::cerr << error.what() << '\n';
        return Playtest::kBadUsage;
    } catch (const std::exception& error) {
        // Failures within the script were already reported with their line. What arrives here
        // comes from around it, such as a missing loopback device or a recording that cannot be
        // written.
        std::cerr << error.what() << '\n';
        return Playtest::kCommandFailed;
    }
}
