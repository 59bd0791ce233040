// window-bench bare|game --since NS [--seconds S]: how long a program takes from its start to its first frame on
// screen, and the most memory it holds over its first S seconds. "bare" is an SDL window with a GL ES 2.0 context that
// only clears, made as SDL makes it by default (on X11 through GLX); "game" is the game as the player starts it, whose
// first frame shows the splash. Both take the time once that frame has been handed to the window. --since is the
// CLOCK_REALTIME nanoseconds at which the caller started the program. Without a display both use SDL's offscreen
// driver. It prints "first_frame_ms X" and "peak_mb Y".
//
// window-bench home|level|still [--level N] [--tutorial] [--ticking-play] [--moving LIST] [--lava-quest] [--server PID]
// [--seconds S]:
// the processor that the whole game takes, all its threads and the graphics driver's among them, while it holds its
// frame rate at rest for S seconds, at home or in level N, in a window of 1080 x 1920. The tutorials are over, unless
// --tutorial leaves them to come. --ticking-play puts a label that counts the seconds inside the pictured play button
// at home, so that its picture is painted again every second; --moving adds some of the things that move by themselves
// in moving_home.h (kMovingThings), among them "parent-pulse", which moves the play button's pulse onto a parent of
// it; --lava-quest opens the Lava Quest's board at home, over a race just joined, whose lava drifts. "still" is the
// same window with the game's loop showing a frame that never changes, which is as little as a window at rest can
// take; it takes --server and --seconds alone, and a mode refuses an option that it would pass over. It prints
// "rest_percent X", in hundredths of one core, and "rest_fps Y", the frames it ran a second, and "main_percent M", what
// the game's own thread took of it; with --server, the process of the display server, also "server_percent Z", what
// that took over the same time. Over the same seconds it also prints what the frames painted: "whole_frames N", those
// painted whole, "painted_pixels_per_second P", and "pictures_painted Q", the pictures that the pictured subtrees
// (Engine::PictureCache) had painted. --shot saves a frame of what is measured, taken once it is over, with the
// rectangles that it paints outlined as PANTRY_SHOW_PAINTED outlines them.
//
// window-bench home|level ... --compare N: no share, but whether the window shows what a frame drawn whole shows. At N
// moments at rest the game is paused by a loss of focus; what the window shows then, made of frames painted only
// where they changed, is held against the same moment painted and shown whole, with no picture from an earlier frame,
// and the game goes on once focus is back. It prints "stale_pixels X", the pixels that differ outside what is shown
// from a picture, and "pictured_pixels Y" and "pictured_most Z", those that differ within it and by how much at most
// of 255; "moments M" says how many moments were compared. This needs an X display.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/window_play.h"
#include "bench_host.h"
#include "engine/core/app_info.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/ui/picture_cache.h"
#include "game/home/win_streak/panel_win_streak_race.h"
#include "game/kit/kit.h"
#include "game/liveops/competition/competition_model.h"
#include "moving_home.h"
#include "platform/window/window_host.h"
#include "processor_time.h"
#include "shown_frames.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr glm::ivec2 kRestSize{1080, 1920};

int64_t since = 0;
double seconds = 3;
int level = 20;
bool tutorial = false;
bool tickingPlay = false;
bool lavaQuest = false;
int server = 0;
std::set<std::string, std::less<>> moving;
std::string shot;
int compare = 0;
int exitCode = 0;

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

void PrintFirstFrame() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t nanoseconds = int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    fmt::print("first_frame_ms {:.1f}\n", double(nanoseconds - since) / 1e6);
}

// The high-water mark of the resident set, which the kernel keeps.
void PrintPeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) fmt::print("peak_mb {:.1f}\n", std::stod(line.substr(6)) / 1024);
    }
    std::fflush(stdout);
}

int Bare() {
    if (!HasDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | (HasDisplay() ? 0 : SDL_WINDOW_HIDDEN));
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    const Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000);
    for (bool first = true; first || SDL_GetTicks64() < end; first = false) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        glClearColor(1, 0.8f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (first) PrintFirstFrame();
        if (!HasDisplay()) SDL_Delay(16);
    }
    PrintPeakMemory();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Destruction ends a frame, after it has been drawn and shown.
class FirstFrameWatch final : public Engine::Component {
    void OnDestroy() override { PrintFirstFrame(); }
};

// The first resumption comes in the first frame's updates, before it is drawn.
Engine::Task<> Watch() {
    co_await Engine::NextFrame();
    Engine::Node::Create("FirstFrameWatch").Add<FirstFrameWatch>().GetNode().Destroy();
    co_await Engine::DelayUnscaled(float(seconds));
    PrintPeakMemory();
    std::raise(SIGTERM);
}

using Bench::ProcessorSeconds;
using Bench::ProcessorSecondsOf;

// The user and system time of the calling thread alone.
double ThreadProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// True once the condition holds; false, with a line on the error stream, when it has not within a minute.
Engine::Task<bool> Reach(const char* what, std::function<bool()> condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    co_await Engine::Until([&] { return condition() || std::chrono::steady_clock::now() > deadline; });
    if (condition()) co_return true;
    fmt::print(stderr, "{} never came\n", what);
    co_return false;
}

// A label that changes every second inside each pictured subtree at home: the play button's.
void AddTickingLabels() {
    for (Engine::PictureCache* cache : Engine::Scenes::FindAll<Engine::PictureCache>()) {
        Engine::Label& label = Game::Kit::Text(cache->GetNode(), "Tick", "0:00", Game::Kit::Type::kSmall);
        Game::Kit::Pin(label, Game::Kit::At::kTop, {0, -24});
        label.GetNode().StartFlow(Bench::CountSeconds(Engine::Ref<Engine::Label>(&label)));
    }
}

// The Lava Quest's board, over a race that the player has just joined and whose tutorial is over, once it has come in
// and stands still.
Engine::Task<bool> OpenLavaQuest() {
    Game::LocalDataManager& local = Game::DataManager::Local();
    local.PlayerData().userName = "Kim";
    local.CompetitionModel().StartNewWinStreakRace();
    local.CompetitionData().winStreakRace.completedTut = true;
    const Engine::Ref<Quendel::PanelController> panel =
        co_await Game::HomeUIRoot::PanelHome()->ShowPanelWinStreakRace("WinStreakRaceButton", false);
    co_return co_await Reach(
        "the Lava Quest's rest",
        [board = Engine::Ref<Game::PanelWinStreakRace>(dynamic_cast<Game::PanelWinStreakRace*>(panel.Get()))] {
            return board && board->Displayed() && !board->Transiting() && !board->IsAnimating();
        });
}

// Goes home or into the level past the tutorials, and waits for the greetings and fly-ins to end.
Engine::Task<bool> ComeToRest(bool atHome) {
    const bool started = co_await Reach("the splash's hand-over", [] {
        return Game::LocalDataManager::Instance() && Game::DataManager::Local().Initialzied() &&
               Bench::IsCurtainShown();
    });
    if (!started) co_return false;
    Game::LocalDataManager& local = Game::DataManager::Local();
    local.SetCurrentLevel(level);
    local.PlayerData().rated = true;
    if (!tutorial) Bench::Game::SkipTutorials();
    Game::MasterUIRoot::Instance()->StartLoadingScreenForNewScene(
        atHome ? Game::SceneNames::kHome : Game::SceneNames::kGame, {}, {});
    co_await Engine::Until(Bench::IsCurtainShown);
    // A tutorial holds back the level's taps until the player has followed its hand.
    if (!atHome && tutorial) {
        co_return co_await Reach("the level's start", [] {
            return !Bench::IsCurtainShown() && Engine::Scenes::Active().Name() == Game::SceneNames::kGame;
        });
    }
    if (!atHome) co_return co_await Reach("the level's first tap", Bench::InPlay);
    const bool rested = co_await Reach("the home screen's rest", [] {
        Bench::CloseHomePopup();
        return Bench::HomeAtRest();
    });
    if (rested && tickingPlay) AddTickingLabels();
    if (rested) Bench::MovingHome(moving);
    // The button's own pulse has long settled by the time home comes to rest, with a picture for each of its poses; the
    // one put on its parent is given as long, two seconds and two beats, before what follows.
    if (rested && moving.contains("parent-pulse")) co_await Engine::DelayUnscaled(5);
    if (rested && lavaQuest) co_return co_await OpenLavaQuest();
    co_return rested;
}

// All the pictures that the pictured subtrees have painted.
int64_t PicturesPainted() {
    int64_t painted = 0;
    for (const Engine::PictureCache* cache : Engine::Scenes::FindAll<Engine::PictureCache>()) {
        painted += cache->PaintCount();
    }
    return painted;
}

// Saves a frame with what it paints outlined: one in which what poses at the eye's rate poses, so that the outlines
// show what such a frame costs. The frame before it paints the outlines of its own, which the shot's frame paints over.
Engine::Task<> SaveShotWithOutlines() {
    Engine::Renderer::SetShowPainted(true);
    for (int poses = 0; poses < 2; ++poses) {
        const int64_t pose = Engine::Time::PoseCount(Game::Kit::kEyePoses);
        co_await Engine::Until([pose] { return Engine::Time::PoseCount(Game::Kit::kEyePoses) != pose; });
    }
    // A flow resumes after the updates that pose, and before the frame is drawn.
    Engine::Renderer::RequestCapture(shot);
    co_await Engine::NextFrame();
}

// What a level or the home screen does on its own in its first moments is over a few seconds after it comes to rest.
Engine::Task<> MeasureAtRest(Engine::Task<bool> comeToRest) {
    const bool reached = co_await std::move(comeToRest);
    if (reached) {
        co_await Engine::DelayUnscaled(3);
        const auto start = std::chrono::steady_clock::now();
        const double processorBefore = ProcessorSeconds();
        const double threadBefore = ThreadProcessorSeconds();
        const double serverBefore = ProcessorSecondsOf(server);
        const Engine::Renderer::PaintCounts paintedBefore = Engine::Renderer::PaintedSoFar();
        const int64_t picturesBefore = PicturesPainted();
        int frames = 0;
        for (; std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds); ++frames) {
            co_await Engine::NextFrame();
        }
        const double serverSpent = ProcessorSecondsOf(server) - serverBefore;
        const Engine::Renderer::PaintCounts painted = Engine::Renderer::PaintedSoFar();
        const int64_t pictures = PicturesPainted() - picturesBefore;
        const double threadSpent = ThreadProcessorSeconds() - threadBefore;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        fmt::print("rest_percent {:.1f}\nrest_fps {:.1f}\nmain_percent {:.1f}\n",
                   100 * (ProcessorSeconds() - processorBefore) / spent.count(), frames / spent.count(),
                   100 * threadSpent / spent.count());
        if (server != 0) fmt::print("server_percent {:.1f}\n", 100 * serverSpent / spent.count());
        fmt::print("whole_frames {}\npainted_pixels_per_second {:.0f}\npictures_painted {}\n",
                   painted.wholeFrames - paintedBefore.wholeFrames,
                   (painted.pixels - paintedBefore.pixels) / spent.count(), pictures);
        std::fflush(stdout);
        if (!shot.empty()) co_await SaveShotWithOutlines();
    }
    exitCode = reached ? 0 : 1;
    std::raise(SIGTERM);
}

// The moments are a little over a third of a second apart, so that they fall at all phases of what poses a few times
// a second and of what changes each second.
Engine::Task<> CompareAtMoments(Engine::Task<bool> comeToRest) {
    const bool reached = co_await std::move(comeToRest);
    exitCode = 1;
    if (reached) {
        co_await Engine::DelayUnscaled(3);
        Engine::Node& node = Engine::Node::Create("ShownFrameCheck");
        const Engine::Ref<Bench::ShownFrameCheck> check = node.Add<Bench::ShownFrameCheck>();
        for (int moment = 0; moment < compare; ++moment) {
            co_await Engine::DelayUnscaled(0.37f);
            Bench::ShownFrameCheck::Pause();
            // The pause, the frame drawn whole and the resumption come before the next frame.
            co_await Engine::NextFrame();
        }
        const Bench::Comparison& result = check->Result();
        fmt::print("moments {}\nstale_pixels {}\npictured_pixels {}\npictured_most {}\n", result.moments, result.stale,
                   result.pictured, result.picturedMost);
        std::fflush(stdout);
        exitCode = result.moments == compare ? 0 : 1;
    }
    std::raise(SIGTERM);
}

Engine::Task<bool> AtOnce() {
    co_return true;
}

// The game's window and loop with nothing in the scene: every frame looks like the first.
int ShowStill() {
    Platform::GlWindow window({.title = "still", .size = kRestSize, .offscreen = !HasDisplay()});
    Platform::WindowHost host(window);
    Engine::Runtime::Lifetime().StartFlow(MeasureAtRest(AtOnce()));
    host.Run();
    return exitCode;
}

// The game with a new player's data, in a window of `size`, and `watch` run beside it.
int PlayGame(glm::ivec2 size, std::function<Engine::Task<>()> watch) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("window-bench-{}", ::getpid());
    App::PlayInWindow(
        {.dataFolder = folder,
         .window = {.title = Engine::AppInfo::Current().productName, .size = size, .offscreen = !HasDisplay()},
         .seed = 1,
         .launched = [&] { Engine::Runtime::Lifetime().StartFlow(watch()); }});
    std::filesystem::remove_all(folder);
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode;
    CLI::App parser("How long to the first frame, the most memory held, and the processor taken at rest.",
                    "window-bench");
    parser.add_option("mode", mode, "bare, game, home, level or still")
        ->required()
        ->check(CLI::IsMember({"bare", "game", "home", "level", "still"}));
    parser.add_option("--since", since, "When the program was started, in CLOCK_REALTIME nanoseconds (bare, game)");
    parser.add_option("--seconds", seconds, "How long to run after the first frame, or to measure at rest");
    parser.add_option("--level", level, "The level to rest in, and the player's level at home");
    parser.add_flag("--tutorial", tutorial, "Leave the tutorials to come (home, level)");
    parser.add_flag("--ticking-play", tickingPlay, "A label that counts the seconds inside the play button (home)");
    parser.add_option("--server", server, "The display server's process, whose time is taken too (home, level, still)");
    parser
        .add_option("--moving", moving,
                    "Things that move by themselves to add at home: sun, twinkle, sign, shine, parent-pulse")
        ->delimiter(',')
        ->check(CLI::IsMember(Bench::kMovingThings));
    parser.add_flag("--lava-quest", lavaQuest, "Opens the Lava Quest's board (home)");
    parser.add_option("--shot", shot,
                      "Saves a frame once the seconds are measured as a PNG, what it paints outlined (home, level)");
    parser.add_option("--compare", compare,
                      "Holds what the window shows at that many moments against frames drawn whole (home, level)");
    return Bench::Main(parser, argc, argv, [&] {
        if ((mode == "bare" || mode == "game") && since == 0) throw CLI::ValidationError("--since is required");
        // An option that the mode would pass over is refused, so that no figure is taken without what it asked for.
        const bool resting = mode == "home" || mode == "level";
        for (const char* option :
             {"--level", "--tutorial", "--ticking-play", "--moving", "--lava-quest", "--shot", "--compare"}) {
            if (!resting && parser.count(option) > 0) {
                throw CLI::ValidationError(fmt::format("{} is not for {}", option, mode));
            }
        }
        if (!resting && mode != "still" && parser.count("--server") > 0) {
            throw CLI::ValidationError(fmt::format("--server is not for {}", mode));
        }
        if (mode == "bare") return Bare();
        if (mode == "game") return PlayGame({kWidth, kHeight}, Watch);
        if (mode == "still") return ShowStill();
        const bool atHome = mode == "home";
        if (!moving.empty() && !atHome) throw CLI::ValidationError("--moving is for home only");
        if (lavaQuest && !atHome) throw CLI::ValidationError("--lava-quest is for home only");
        if (tickingPlay && !atHome) throw CLI::ValidationError("--ticking-play is for home only");
        if (compare > 0) return PlayGame(kRestSize, [atHome] { return CompareAtMoments(ComeToRest(atHome)); });
        return PlayGame(kRestSize, [atHome] { return MeasureAtRest(ComeToRest(atHome)); });
    });
}
