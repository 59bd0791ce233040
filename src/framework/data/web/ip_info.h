// Where the player connects from, as the IP-information service sees it.
#pragma once

#include <string>

#include <boost/describe.hpp>

namespace Quendel {

struct IPInfo {
    std::string ip;
    std::string city;
    std::string region;
    // Two letters.
    std::string country;
    std::string timezone;
};
BOOST_DESCRIBE_STRUCT(IPInfo, (), (ip, city, region, country, timezone))

}  // namespace Quendel
