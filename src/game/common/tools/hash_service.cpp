/*
 * Picks a digest function by type, runs it over the text and writes the result as hex.
 */
#include "game/common/tools/hash_service.h"

#include <stdexcept>

#include "engine/core/crypto.h"

namespace Game {

std::string HashService::Hash(HashType type, std::string_view input) {
    const Algorithm digest = CreateHashAlgorithm(type);
    if (digest == nullptr) throw std::invalid_argument("unknown hash type");
    return Engine::Crypto::ToHex(digest(input));
}

HashService::Algorithm HashService::CreateHashAlgorithm(HashType type) {
    switch (type) {
        case HashType::MD5: return Engine::Crypto::Md5;
        case HashType::SHA_256: return Engine::Crypto::Sha256;
        case HashType::SHA_512: return Engine::Crypto::Sha512;
    }
    // Reached by a value cast from a number outside the enum; Hash turns this null into an
    // exception.
    return nullptr;
}

}  // namespace Game
