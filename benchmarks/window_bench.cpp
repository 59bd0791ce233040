// window-bench bare|game --since NS [--seconds S]: how long a program takes from its start to its first frame on
// screen, and the most memory it holds over its first S seconds. "bare" is an SDL window with a GL ES 2.0 context that
// only clears, made as SDL makes it by default (on X11 through GLX); "game" is the game as the player starts it, whose
// first frame shows the splash. Both take the time once that frame has been handed to the window. --since is the
// CLOCK_REALTIME nanoseconds at which the caller started the program. Without a display both use SDL's offscreen
// driver. It prints "first_frame_ms X" and "peak_mb Y".
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include "app/window_play.h"
#include "bench_main.h"
#include "engine/core/app_info.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int64_t since = 0;
double seconds = 3;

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

int TheGame() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("window-bench-{}", ::getpid());
    App::PlayInWindow({.dataFolder = folder,
                       .window = {.title = Engine::AppInfo::Current().productName,
                                  .size = {kWidth, kHeight},
                                  .offscreen = !HasDisplay()},
                       .seed = 1,
                       .launched = [] { Engine::Runtime::Lifetime().StartFlow(Watch()); }});
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode;
    CLI::App parser("How long to the first frame, and the most memory held.", "window-bench");
    parser.add_option("mode", mode, "bare or game")->required()->check(CLI::IsMember({"bare", "game"}));
    parser.add_option("--since", since, "When the program was started, in CLOCK_REALTIME nanoseconds")->required();
    parser.add_option("--seconds", seconds, "How long to run after the first frame");
    return Bench::Main(parser, argc, argv, [&] { return mode == "bare" ? Bare() : TheGame(); });
}
