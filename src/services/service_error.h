// What a request to an outside service fails with.
#pragma once

#include <stdexcept>

namespace Services {

class ServiceError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace Services
