// Digests of texts, in lower-case hex.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

enum class HashType : int32_t { MD5, SHA_256, SHA_512 };

class HashService {
public:
    using Algorithm = std::string (*)(std::string_view data);
    static constexpr std::string_view STRING_FORMAT = "x2";

    static std::string Hash(std::string_view input) { return Hash(HashType::SHA_256, input); }
    // Throws std::invalid_argument for an unknown type.
    static std::string Hash(HashType type, std::string_view input);
    // Null for an unknown type.
    static Algorithm CreateHashAlgorithm(HashType type);
};

}  // namespace Game
