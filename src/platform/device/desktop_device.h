// The Linux desktop as the game's device. Make it after the window, which the clipboard and the dpi depend on.
#pragma once

#include "engine/core/device.h"

namespace Platform {

class DesktopDevice final : public Engine::DevicePort {
public:
    DesktopDevice();

    const Engine::DeviceFacts& Facts() const override { return _facts; }
    // A desktop cannot tell without trying, so it counts as online and each request reports its own failure.
    Engine::Reachability InternetReachability() const override {
        return Engine::Reachability::ReachableViaLocalAreaNetwork;
    }
    Engine::MemoryUse Memory() const override;
    void TrimMemory() override;
    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    bool OpenUrl(std::string_view url) override;
    // There is nothing to shake.
    void Vibrate(Engine::Haptic) override {}
    void SetKeepAwake(bool keepAwake) override;

private:
    Engine::DeviceFacts _facts;
};

}  // namespace Platform
