#include "services/registry.h"

#include <stdexcept>
#include <string>

namespace Services {

void Detail::ThrowNotInstalled(std::string_view name) {
    throw std::logic_error("No " + std::string(name) + " is installed.");
}

}  // namespace Services
