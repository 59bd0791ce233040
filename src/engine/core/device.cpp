/*
 * Passes device requests on to the one installed port, which DeviceState holds together with the
 * haptics switch. OpenUrl and Vibrate check first, so the port receives only links of an accepted
 * kind and only vibrations asked for while haptics are on.
 */
#include "engine/core/device.h"

#include <algorithm>
#include <array>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

struct DeviceState {
    // Never null: it starts as a virtual device and Install replaces null with a new one, so Port
    // can dereference it unchecked.
    std::shared_ptr<DevicePort> port = std::make_shared<VirtualDevice>();
    bool hapticsEnabled = true;
};

DevicePort& Port() {
    return *Immortal<DeviceState>().port;
}

// The system's opener would also run a local file, or read a leading dash as an option.
bool IsLink(std::string_view url) {
    constexpr std::array kSchemes = {"https://", "http://", "mailto:", "market://", "itms-apps://"};
    // Lowered for the comparison only; the port receives the link as it was given.
    const std::string lowered = Strings::ToLower(url);
    return std::ranges::any_of(kSchemes, [&](const char* scheme) { return lowered.starts_with(scheme); });
}

}  // namespace

bool VirtualDevice::OpenUrl(std::string_view url) {
    if (!opensUrls) return false;
    openedUrls.emplace_back(url);
    return true;
}

namespace Device {

void Install(std::shared_ptr<DevicePort> port) {
    // The haptics switch is kept apart from the port and survives the change.
    Immortal<DeviceState>().port = port ? std::move(port) : std::make_shared<VirtualDevice>();
}

std::shared_ptr<VirtualDevice> InstallVirtual() {
    // The caller shares ownership with the state, so it can set facts and read what was recorded.
    auto device = std::make_shared<VirtualDevice>();
    Install(device);
    return device;
}

const DeviceFacts& Facts() {
    return Port().Facts();
}

Reachability InternetReachability() {
    return Port().InternetReachability();
}

MemoryUse Memory() {
    return Port().Memory();
}

void TrimMemory() {
    Port().TrimMemory();
}

std::string Clipboard() {
    return Port().Clipboard();
}

void SetClipboard(std::string_view text) {
    Port().SetClipboard(text);
}

bool OpenUrl(std::string_view url) {
    if (IsLink(url)) return Port().OpenUrl(url);
    Log::Warning("Not opening \"{}\": it is not a web, mail or store link.", url);
    return false;
}

void Vibrate(Haptic haptic) {
    if (HapticsEnabled()) Port().Vibrate(haptic);
}

bool HapticsEnabled() {
    return Immortal<DeviceState>().hapticsEnabled;
}

void SetHapticsEnabled(bool enabled) {
    Immortal<DeviceState>().hapticsEnabled = enabled;
}

void SetKeepAwake(bool keepAwake) {
    Port().SetKeepAwake(keepAwake);
}

}  // namespace Device
}  // namespace Engine
