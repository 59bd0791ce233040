// What the game may know about the machine it runs on, and the few things it may ask of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

namespace Engine {

enum class Reachability : int32_t { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
BOOST_DESCRIBE_ENUM(Reachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

enum class PlatformKind : int32_t { Desktop, Android, Ios };
BOOST_DESCRIBE_ENUM(PlatformKind, Desktop, Android, Ios)

enum class Haptic : int32_t { Selection, Light, Medium, Heavy, Success, Warning, Failure };

// The facts that stay the same for a whole run.
struct DeviceFacts {
    PlatformKind platform = PlatformKind::Desktop;
    // ISO 639-1 in lower case, and ISO 3166-1 in upper case or empty when the locale names no country.
    std::string language = "en";
    std::string country = "US";
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string processor = "Unknown";
    int processorCount = 1;
    int memoryMegabytes = 4096;
    // 0 when unknown.
    float dpi = 96;
    // Twelve upper-case hex digits, or empty.
    std::string hardwareAddress;
};

// This process's heap, in bytes.
struct MemoryUse {
    int64_t allocated = 0;
    int64_t reserved = 0;
};

class DevicePort {
public:
    virtual ~DevicePort() = default;

    virtual const DeviceFacts& Facts() const = 0;
    virtual Reachability InternetReachability() const = 0;
    virtual MemoryUse Memory() const = 0;
    virtual void TrimMemory() {}
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual void Vibrate(Haptic haptic) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
};

// A device that only records what it is asked. One stands in until another is installed.
class VirtualDevice final : public DevicePort {
public:
    DeviceFacts facts;
    Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
    MemoryUse memory;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    // False stands for a device with nothing to open a link with: it refuses them all.
    bool opensUrls = true;
    std::vector<Haptic> haptics;
    bool keepAwake = false;

    const DeviceFacts& Facts() const override { return facts; }
    Reachability InternetReachability() const override { return reachability; }
    MemoryUse Memory() const override { return memory; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    bool OpenUrl(std::string_view url) override;
    void Vibrate(Haptic haptic) override { haptics.push_back(haptic); }
    void SetKeepAwake(bool value) override { keepAwake = value; }
};

namespace Device {

// Null brings a new virtual device.
void Install(std::shared_ptr<DevicePort> port);
std::shared_ptr<VirtualDevice> InstallVirtual();

const DeviceFacts& Facts();
Reachability InternetReachability();
MemoryUse Memory();
// Hands free heap memory back to the system.
void TrimMemory();

std::string Clipboard();
void SetClipboard(std::string_view text);

// Hands a web, mail or store link to the system; any other kind is refused. False when nothing opened.
bool OpenUrl(std::string_view url);

// Does nothing while haptics are switched off. They start on.
void Vibrate(Haptic haptic);
bool HapticsEnabled();
void SetHapticsEnabled(bool enabled);

// Stops the screen from going to sleep.
void SetKeepAwake(bool keepAwake);

}  // namespace Device
}  // namespace Engine
