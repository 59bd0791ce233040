#include "app/window_play.h"

#include "app/local_setup.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/text/shaped_text.h"
#include "game/shell/launch.h"
#include "platform/audio/open_al_device.h"
#include "platform/device/desktop_device.h"
#include "platform/window/window_host.h"

namespace App {

void PlayInWindow(const WindowPlay& play) {
    // The fonts are read while the window and the sound open.
    Engine::ShapedText::StartReadingFonts();
    OpenDataFolder(play.dataFolder);
    Platform::GlWindow window(play.window);
    window.SetIcon(Engine::Sprite::Find("brand/icon"));
    Platform::WindowHost host(window);
    Engine::Device::Install(std::make_shared<Platform::DesktopDevice>());
    Engine::AudioDevice::Install(Platform::OpenAlDevice::Open());
    Engine::Random::SeedRun(play.seed);
    InstallServices();

    Game::Launch();
    if (play.launched) play.launched();
    host.Run();

    Engine::Device::Install(nullptr);
    Close();
}

}  // namespace App
