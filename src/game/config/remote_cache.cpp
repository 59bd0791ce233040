#include "game/config/remote_cache.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace Game {

void CacheRemoteText(std::string_view key, std::string_view text) {
    if (text.size() > kMaxCachedRemoteBytes) {
        Engine::Log::Warning(
            "The remote value \"{}\" is {} bytes long, more than the {} that are kept for the next start.", key,
            text.size(), kMaxCachedRemoteBytes);
        return;
    }
    // The next fetch brings it again, so the player would not miss it.
    const Engine::Prefs::NotProgress cache;
    Engine::Prefs::SetString(key, text);
}

}  // namespace Game
