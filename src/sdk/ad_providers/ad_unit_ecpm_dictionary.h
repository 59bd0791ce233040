// The floor of each bid-floor unit, from the remote value "ad_unit_bidfloor_dictionary": one "unit id, floor" a line.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "sdk/core/ad_services.h"

namespace Nobrin::Advertisement::Max {

class AdUnitEcpmDictionary final : public Engine::Object, public IAdEcpmProvider {
public:
    // Lines that are not exactly an id and a finite number are skipped; a later line for an id replaces an earlier one.
    static std::map<std::string, double, std::less<>> Parse(std::string_view text);

    void Build();
    // 0 for an id without a floor.
    double GetEcpm(std::string_view adUnitId) const override;

    const std::map<std::string, double, std::less<>>& Floors() const { return _floors; }

private:
    std::map<std::string, double, std::less<>> _floors;
};

}  // namespace Nobrin::Advertisement::Max
