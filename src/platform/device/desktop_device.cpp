#include "platform/device/desktop_device.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace Platform {
namespace {

namespace Strings = Engine::Strings;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string ReadSystemFile(const std::filesystem::path& path) {
    return Strings::Trim(Engine::Files::Read(path).value_or(""));
}

// The locale that names the language of messages when it is not LANG's: LC_ALL, then LC_MESSAGES, as the C library
// takes them. SDL reads LANG alone (then LANGUAGE), and the game keeps the language of its first start.
const char* MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return value;
    }
    return nullptr;
}

void ReadLocale(Engine::DeviceFacts& facts) {
    if (const char* locale = MessagesLocale()) {
        // language[_COUNTRY][.codeset][@modifier]
        const std::string_view name = std::string_view(locale).substr(0, std::string_view(locale).find_first_of(".@"));
        const size_t split = name.find('_');
        const std::string_view language = name.substr(0, split);
        if (language.empty() || !Strings::IsLower(language[0])) return;
        facts.language = language;
        facts.country = Strings::ToUpper(split == std::string_view::npos ? "" : name.substr(split + 1));
        return;
    }
    const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), &SDL_free);
    // The locales "C" and "POSIX" name no language.
    if (!preferred || !preferred->language || !Strings::IsLower(preferred->language[0])) return;
    facts.language = preferred->language;
    facts.country = Strings::ToUpper(preferred->country ? preferred->country : "");
}

void ReadProcessor(Engine::DeviceFacts& facts) {
    facts.processorCount = SDL_GetCPUCount();
    for (const std::string& line : Strings::SplitLines(ReadSystemFile("/proc/cpuinfo"))) {
        if (!line.starts_with("model name")) continue;
        facts.processor = Strings::Trim(line.substr(line.find(':') + 1));
        return;
    }
}

// That of the first interface, by name, that has one.
std::string HardwareAddress() {
    constexpr size_t kDigitCount = 12;
    std::error_code ignored;
    const std::set<std::filesystem::path> interfaces(std::filesystem::directory_iterator("/sys/class/net", ignored),
                                                     {});
    for (const auto& interface : interfaces) {
        std::string digits = Strings::ToUpper(Strings::Replace(ReadSystemFile(interface / "address"), ":", ""));
        if (digits.size() == kDigitCount && digits != std::string(kDigitCount, '0')) return digits;
    }
    return {};
}

// The program through which SDL opens links on this system.
constexpr char kUrlOpener[] = "xdg-open";

// Whether a program of that name can be run from the search path.
bool HasProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    for (const std::string& folder : Strings::Split(path, ':', Strings::Empties::Remove)) {
        if (access((std::filesystem::path(folder) / name).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

DesktopDevice::DesktopDevice() {
    ReadLocale(_facts);
    ReadProcessor(_facts);
    _facts.memoryMegabytes = SDL_GetSystemRAM();
    _facts.hardwareAddress = HardwareAddress();
    if (SDL_GetDisplayDPI(0, &_facts.dpi, nullptr, nullptr) != 0) _facts.dpi = 0;
    if (utsname system{}; uname(&system) == 0) {
        _facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
}

Engine::MemoryUse DesktopDevice::Memory() const {
    const auto heap = mallinfo2();
    return {.allocated = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
            .reserved = static_cast<int64_t>(heap.arena + heap.hblkhd)};
}

void DesktopDevice::TrimMemory() {
    malloc_trim(0);
}

std::string DesktopDevice::Clipboard() const {
    const SdlOwned<char> text(SDL_GetClipboardText(), &SDL_free);
    return text ? Strings::Sanitize(text.get()) : "";
}

void DesktopDevice::SetClipboard(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Engine::Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
    }
}

// SDL hands the link to the system's opener as one argument, with no shell in between. It answers success even when
// there is no opener to start, so that is looked for first.
bool DesktopDevice::OpenUrl(std::string_view url) {
    if (!HasProgram(kUrlOpener)) {
        Engine::Log::Warning("Could not open {}: there is no {} to open it with.", url, kUrlOpener);
        return false;
    }
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    Engine::Log::Warning("Could not open {}: {}", url, SDL_GetError());
    return false;
}

void DesktopDevice::SetKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace Platform
