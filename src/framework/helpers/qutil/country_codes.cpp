#include "framework/helpers/qutil/country_codes.h"

#include <iterator>

#include "engine/core/random.h"

namespace Quendel::QUtil {
namespace {

constexpr const char* kCountries[] = {"US", "GB", "CA", "AU", "NZ", "IE", "PH", "ZA", "NG", "IN", "RU", "BY", "BG",
                                      "UA", "RS", "MK", "KZ", "KG", "MN", "CN", "HK", "TW", "SG", "JP", "KR", "SA",
                                      "AE", "EG", "IQ", "SY", "JO", "LB", "OM", "QA", "KW", "DZ", "LY", "VN", "TH"};

// In the order of SystemLanguage.
constexpr const char* kCountryOfLanguage[] = {"ZA", "SA", "ES", "BY", "BG", "ES", "CN", "CZ", "DK", "NL", "US",
                                              "EE", "FO", "FI", "FR", "DE", "GR", "IL", "US", "IS", "ID", "IT",
                                              "JP", "KR", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "RS", "SK",
                                              "SI", "ES", "SE", "TH", "TR", "UA", "VN", "CN", "TW", "IN", "US"};
static_assert(std::size(kCountryOfLanguage) == size_t(SystemLanguage::Unknown) + 1);

}  // namespace

std::string GetRandomCountryCode() {
    return kCountries[Engine::Random::Index(std::size(kCountries))];
}

std::string GetCountryCode(SystemLanguage language) {
    return size_t(language) < std::size(kCountryOfLanguage) ? kCountryOfLanguage[size_t(language)] : "US";
}

}  // namespace Quendel::QUtil
