#include "services/local/event_log.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace Services::EventLog {

namespace {

using Engine::Json;

size_t FileSize() {
    std::error_code error;
    const auto size = std::filesystem::file_size(Engine::Files::DataFolder() / kFileName, error);
    return error ? 0 : size;
}

// A process killed while it appended may have left its last line without its end; the next line starts on a line of
// its own, rather than be joined to that piece and lost with it.
bool EndsInsideALine(size_t size) {
    if (size == 0) return false;
    std::ifstream file(Engine::Files::DataFolder() / kFileName, std::ios::binary);
    file.seekg(std::streamoff(size - 1));
    char last = '\n';
    return file.get(last) && last != '\n';
}

void DropOlderHalf() {
    const std::string text = Engine::Files::Read(kFileName).value_or("");
    const size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), kMaxBytes / 2));
    Engine::Files::Write(kFileName, lineEnd == text.npos ? "" : text.substr(lineEnd + 1));
}

}  // namespace

void Append(std::string_view kind, const Json& details) {
    Json entry = Json::Object({{"time", Engine::Clock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'")}, {"kind", kind}});
    for (const auto& [key, value] : details.Members()) {
        entry.Set(key, value);
    }
    const std::string line = entry.Dump() + '\n';
    if (FileSize() + line.size() > kMaxBytes) DropOlderHalf();
    Engine::Files::Append(kFileName, EndsInsideALine(FileSize()) ? '\n' + line : line);
}

std::vector<Json> Read(std::string_view kind) {
    std::vector<Json> entries;
    for (const auto& line : Engine::Strings::SplitLines(Engine::Files::Read(kFileName).value_or(""))) {
        auto entry = Json::Parse(line);
        if (entry && (*entry)["kind"].AsString() == kind) entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace Services::EventLog
