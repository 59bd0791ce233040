#include "app/window_play.h"

#include <stdexcept>

#include "app/local_setup.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/log_file.h"
#include "engine/task/task.h"
#include "engine/text/shaped_text.h"
#include "game/shell/launch.h"
#include "platform/audio/open_al_device.h"
#include "platform/device/desktop_device.h"
#include "platform/window/window_host.h"

namespace App {
namespace {

// Made from its sprite once the first frame is on screen, which it would only hold up.
Engine::Task<> SetIconAfterTheFirstFrame(Platform::GlWindow& window) {
    co_await Engine::NextFrame();
    window.SetIcon(Engine::Sprite::Find("brand/icon"));
}

}  // namespace

void PlayInWindow(const WindowPlay& play) {
    // First, so that it holds what is logged until the folder is open, and is written to until the very end.
    Engine::LogFile log;
    // The fonts are read while the window and the sound open.
    Engine::ShapedText::StartReadingFonts();
    // Only once the folder is this copy's may the log move the last runs' files on.
    OpenDataFolder(play.dataFolder);
    log.Open(Engine::Files::DataFolder());
    Platform::GlWindow window(play.window);
    Platform::WindowHost host(window);
    Engine::Device::Install(std::make_shared<Platform::DesktopDevice>());
    Engine::AudioDevice::Install(Platform::OpenAlDevice::Open());
    Engine::Random::SeedRun(play.seed);
    InstallServices();

    Game::Launch();
    Engine::Runtime::Lifetime().StartFlow(SetIconAfterTheFirstFrame(window));
    if (play.launched) play.launched();
    host.Run();

    Engine::Device::Install(nullptr);
    if (const auto unsaved = Close()) throw std::runtime_error(*unsaved);
}

}  // namespace App
