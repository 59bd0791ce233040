/*
 * Looks up language codes by their place in the list, and reads and writes the stored choice.
 */
#include "game/shell/localization/languages.h"

#include <algorithm>

#include "engine/storage/preferences.h"

namespace Game::Languages {

int IndexOf(std::string_view code) {
    const auto found = std::ranges::find(kCodes, code);
    return found == kCodes.end() ? -1 : int(found - kCodes.begin());
}

std::string Chosen() {
    return Engine::Prefs::GetString(kPreference, kDefault);
}

// With no preference stored, Chosen gives "en", so Change("en") stores nothing and returns false.
bool Change(std::string_view code) {
    if (code == Chosen() || IndexOf(code) < 0) return false;
    Engine::Prefs::SetString(kPreference, code);
    return true;
}

}  // namespace Game::Languages
