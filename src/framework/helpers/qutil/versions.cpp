/*
 * Compares versions as single numbers, with the parts as digits of a large base. PartsOf splits
 * the text and Weigh folds the parts together, for both GetVersionInt and CompareVersion. The
 * build number is read from the app's information instead.
 */
#include "framework/helpers/qutil/versions.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/app_info.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace Quendel::QUtil {
namespace {

std::vector<std::string> PartsOf(std::string_view version) {
    if (!version.empty() && !Engine::Strings::IsDigit(char32_t(version.back()))) version.remove_suffix(1);
    return Engine::Strings::Split(version, '.');
}

// For 1, 2, 3 in base 100 the total runs 1, 102, 10203. Each part after the first must stay below
// the base, or it carries over: 1.100 weighs 200, just like 2.0.
double Weigh(std::span<const std::string> parts, double base) {
    double total = 0;
    for (const std::string& part : parts) {
        const std::optional<int32_t> number = Engine::ParseInt(part);
        if (!number) throw std::invalid_argument("\"" + part + "\" is not a version number");
        total = total * base + *number;
    }
    return total;
}

}  // namespace

int32_t GetVersionInt(std::string_view version) {
    return Engine::SaturateCast(Weigh(PartsOf(version), 100));
}

int CompareVersion(std::string_view curVersion, std::string_view newVersion, int maxSubVersionLength) {
    const std::vector<std::string> current = PartsOf(curVersion);
    const std::vector<std::string> next = PartsOf(newVersion);
    const size_t shared = std::min(current.size(), next.size());
    const double base = std::pow(10.0, maxSubVersionLength);
    // Both sides are cut to the same length, as an extra part would shift the weight: "1.2"
    // against "1.2.5" compares 102 with 102, not with 10205.
    const double gain = Weigh({next.data(), shared}, base) - Weigh({current.data(), shared}, base);
    return int(gain > 0) - int(gain < 0);
}

int32_t GetVersionCode() {
    return Engine::AppInfo::Current().buildNumber;
}

}  // namespace Quendel::QUtil
