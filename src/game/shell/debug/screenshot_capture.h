// Saves a screenshot to the developer's downloads folder on Left Shift + S, in every scene. A text field in use takes
// the keys, so typing a capital S there saves nothing.
#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"

namespace Game {

class ScreenshotCapture final : public Engine::Component {
public:
    std::string screenshotFileName = "gameplay_screenshot.png";
    std::string customFolderName = "VarnuScreenshots";

    void CaptureScreenshot() const;
    // The first of "name.png", "name(1).png", "name(2).png" and so on that is free.
    static std::filesystem::path GetUniqueFilePath(const std::filesystem::path& folderPath,
                                                   const std::filesystem::path& fileName);

private:
    void OnUpdate() override;
};

}  // namespace Game
