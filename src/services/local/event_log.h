// The file in the data folder where the stand-ins write what real services would upload, one JSON object to a line.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Services::EventLog {

inline constexpr std::string_view kFileName = "analytics.jsonl";
// A file that would grow past this loses its older half.
inline constexpr size_t kMaxBytes = 512 * 1024;

// Writes {"time": ..., "kind": kind} followed by the members of `details`.
void Append(std::string_view kind, const Engine::Json& details);

// The entries of that kind, oldest first.
std::vector<Engine::Json> Read(std::string_view kind);

}  // namespace Services::EventLog
