// The service that knows which advertising campaign brought this install, and is told what the install earns.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

namespace Services {

struct Attribution {
    // Empty for an install that no campaign brought.
    std::string campaign;
};

enum class AttributionEnvironment : int32_t { Sandbox, Production };
BOOST_DESCRIBE_ENUM(AttributionEnvironment, Sandbox, Production)

enum class AttributionLogLevel { Info, Warning, Error };

struct AttributionSettings {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
};

struct Revenue {
    double amount = 0;
    std::string currency;
};

struct AttributionEvent {
    std::string token;
    std::optional<Revenue> revenue;
    std::optional<std::string> productId;
    std::optional<std::string> transactionId;
    std::optional<std::string> purchaseToken;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AdRevenue {
    std::string source;
    Revenue revenue;
    std::string network;
    std::string unit;
    std::string placement;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const AttributionSettings& settings) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

    // Answers inside the call when the attribution is known; otherwise later, or never.
    virtual void GetAttribution(std::function<void(const Attribution&)> callback) = 0;
};

}  // namespace Services
