// How numbers are written under a format such as "N0" or "0.##". Callers use format.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::NumberFormat {

// `byteCount` is the width of the original type, which a negative number shows in hexadecimal.
std::string Write(int64_t value, int byteCount, std::string_view format);
std::string Write(uint64_t value, std::string_view format);
std::string Write(float value, std::string_view format);
std::string Write(double value, std::string_view format);

}  // namespace Engine::NumberFormat
