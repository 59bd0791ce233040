/*
 * Checks the keys on each update and, on a match, asks the renderer to capture to a file name that
 * is still free.
 */
#include "game/shell/debug/screenshot_capture.h"

#include <cstdlib>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"

namespace Game {

namespace fs = std::filesystem;

void ScreenshotCapture::CaptureScreenshot() const {
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, the folder is made under the working directory.
    const fs::path folder =
        fs::absolute(home != nullptr && *home != '\0' ? home : ".") / "Downloads" / customFolderName;
    // Does nothing if the folder exists, and throws if it cannot be made.
    fs::create_directories(folder);
    const fs::path path = GetUniqueFilePath(folder, screenshotFileName);
    Engine::Renderer::RequestCapture(path);
    Engine::Log::Info("Screenshot saved to: " + path.string());
}

fs::path ScreenshotCapture::GetUniqueFilePath(const fs::path& folderPath, const fs::path& fileName) {
    fs::path path = folderPath / fileName;
    for (int number = 1; fs::exists(path); ++number) {
        path =
            folderPath / Engine::Format("{0}({1}){2}", fileName.stem().string(), number, fileName.extension().string());
    }
    return path;
}

void ScreenshotCapture::OnUpdate() {
    // Shift may be held, but S must have just gone down, so one press gives one picture.
    if (Engine::Input::IsKeyHeld(Engine::Key::LeftShift) && Engine::Input::KeyWentDown(Engine::Key::S)) {
        CaptureScreenshot();
    }
}

}  // namespace Game
