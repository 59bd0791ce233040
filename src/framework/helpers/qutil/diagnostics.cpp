#include "framework/helpers/qutil/diagnostics.h"

#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/scene/screen.h"
#include "framework/common/debug.h"

namespace Quendel::QUtil {

void CollectGC() {
    Engine::Device::TrimMemory();
}

std::string LogMemoryUsages(bool printLog) {
    constexpr int64_t kMebibyte = 1 << 20;
    const auto [allocated, reserved] = Engine::Device::Memory();
    // The engine and the game share one heap, so its two figures repeat the totals.
    const std::string report = Engine::Format(
        "\nReserved by the engine [TotalReserved]: {0}mb"
        "\n - In use [TotalAllocated]: {1}mb"
        "\n - Reserved but not in use [TotalUnusedReserved]: {2}mb"
        "\n - Heap in use [HeapUsed]: {1}mb"
        "\n - Heap size [HeapSize]: {0}mb",
        reserved / kMebibyte, allocated / kMebibyte, (reserved - allocated) / kMebibyte);
    if (printLog) Debug::Log(report);
    return report;
}

void LogScreenSafeArea() {
    const Engine::Vec2 size = Engine::Screen::Size();
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const Engine::Vec2 top = (size - safe.Max()) * 0.5f;
    const Engine::Vec2 bottom = (Engine::Vec2(0) - safe.Min()) * 0.5f;
    Debug::Log(
        Engine::Format("Screen size: (width:{0}, height:{1})\nSafe area: {2}\nOffset Top: (width:{3}, height:{4})\n"
                       "Offset Bottom: (width:{5}, height:{6})",
                       size.x, size.y,
                       Engine::Format("(x:{0}, y:{1}, width:{2}, height:{3})", safe.x, safe.y, safe.width, safe.height),
                       top.x, top.y, bottom.x, bottom.y));
}

std::optional<std::string> GetMacAddress() {
    const std::string& address = Engine::Device::Facts().hardwareAddress;
    return address.empty() ? std::nullopt : std::optional(address);
}

}  // namespace Quendel::QUtil
