// The preferences keep what the server last sent, so that the next start has it before any fetch.
#pragma once

#include <cstddef>
#include <string_view>

namespace Game {

// Far above any value that the game's tables need; the preferences are read whole at every start.
inline constexpr size_t kMaxCachedRemoteBytes = 1 << 20;

// Keeps the text under the key, unless it is longer than kMaxCachedRemoteBytes: then the key keeps what it had, and the
// log says why.
void CacheRemoteText(std::string_view key, std::string_view text);

}  // namespace Game
