// The service that knows which advertising campaign brought this install.
#pragma once

#include <functional>
#include <string>

namespace Services {

struct Attribution {
    // Empty for an install that no campaign brought.
    std::string campaign;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    // Answers inside the call when the attribution is known; otherwise later, or never.
    virtual void GetAttribution(std::function<void(const Attribution&)> callback) = 0;
};

}  // namespace Services
