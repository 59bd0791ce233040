// Reports on the device's memory, screen and network hardware.
#pragma once

#include <optional>
#include <string>

namespace Quendel::QUtil {

// There is no garbage to collect, so this hands the memory that is already free back to the system.
void CollectGC();
std::string LogMemoryUsages(bool printLog = true);
void LogScreenSafeArea();
// Of the first interface that is up.
std::optional<std::string> GetMacAddress();

}  // namespace Quendel::QUtil
