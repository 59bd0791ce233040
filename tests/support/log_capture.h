// Collects what is logged while it lives.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

class LogCapture {
public:
    const std::vector<std::string>& Lines() const { return _lines; }
    // How many lines contain `text`.
    int Count(std::string_view text) const {
        return int(std::ranges::count_if(_lines, [&](const auto& line) { return line.find(text) != line.npos; }));
    }
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    Engine::Log::Sink _sink{[this](Engine::Log::Level, std::string_view line) { _lines.emplace_back(line); }};
};

}  // namespace Testing
