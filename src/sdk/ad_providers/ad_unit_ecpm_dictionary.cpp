/*
 * Turns the remote text of unit floors into a map and answers lookups from it. Until Build has run
 * with the remote config present, every lookup gives 0. Each such Build replaces the whole map, so
 * ids that have left the remote text lose their floor.
 */
#include "sdk/ad_providers/ad_unit_ecpm_dictionary.h"

#include <charconv>
#include <cmath>

#include "engine/core/strings.h"
#include "sdk/ad_providers/ad_data.h"
#include "sdk/remote_config/remote_config.h"

namespace Nobrin::Advertisement::Max {

namespace {

// The whole text must be the number, with a point for its decimals.
std::optional<double> ParseFloor(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "1.5x" yields 1.5 with text left
    // over and is refused. It also accepts "inf" and "nan", hence the finite check.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::map<std::string, double, std::less<>> AdUnitEcpmDictionary::Parse(std::string_view text) {
    std::map<std::string, double, std::less<>> floors;
    for (const std::string& rawLine : Engine::Strings::Split(text, '\n')) {
        const std::string line = Engine::Strings::Trim(rawLine);
        if (line.empty()) continue;
        const std::vector<std::string> parts = Engine::Strings::Split(line, ',');
        // A decimal comma breaks the line into three parts, so "id1,2,5" is skipped here.
        if (parts.size() != 2) continue;
        const std::string id = Engine::Strings::Trim(parts[0]);
        const std::optional<double> floor = ParseFloor(Engine::Strings::Trim(parts[1]));
        if (id.empty() || !floor) continue;
        floors.insert_or_assign(id, *floor);
    }
    return floors;
}

void AdUnitEcpmDictionary::Build() {
    if (!RemoteConfigUtility::Exist()) return;
    _floors = Parse(RemoteConfigUtility::GetRemoteConfigData(AdConst::AD_UNIT_BIDFLOOR_DICTIONARY_KEY, ""));
}

double AdUnitEcpmDictionary::GetEcpm(std::string_view adUnitId) const {
    const auto found = _floors.find(adUnitId);
    return found == _floors.end() ? 0 : found->second;
}

}  // namespace Nobrin::Advertisement::Max
