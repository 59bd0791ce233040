/*
 * Turns text into cipher bytes and those into Base64, and back in the reverse order. The four
 * functions share no state: each call loads the settings again, and the helpers turn an empty
 * optional into an exception.
 */
#include "game/data/string_ciphers.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/crypto.h"

namespace Game {
namespace {

namespace Crypto = Engine::Crypto;

struct CipherKeys {
    // In Base64: 32 bytes and 16.
    std::string aesKey;
    std::string aesVector;
    std::string passPhrase;
};
BOOST_DESCRIBE_STRUCT(CipherKeys, (), (aesKey, aesVector, passPhrase))

CipherKeys Keys() {
    const auto keys = Engine::Assets::LoadConfig<CipherKeys>("StringCiphers");
    if (!keys) throw std::runtime_error("The settings StringCiphers are missing.");
    return *keys;
}

// Decodes keys and cipher texts alike, so a malformed key throws just as a malformed text does.
std::string Bytes(std::string_view base64) {
    auto bytes = Crypto::FromBase64(base64);
    if (!bytes) throw std::invalid_argument("The text is not Base64.");
    return std::move(*bytes);
}

// Takes the result by value so that the text can be moved out of it; an empty text is a valid
// result, only a missing one throws.
std::string Decrypted(std::optional<std::string> text) {
    if (!text) throw std::invalid_argument("The text does not decrypt with this key.");
    return std::move(*text);
}

}  // namespace

std::string RijndaelCryptoAlgorithm::Encrypt(std::string_view text) {
    const CipherKeys keys = Keys();
    return Crypto::ToBase64(Crypto::AesCbcEncrypt(text, Bytes(keys.aesKey), Bytes(keys.aesVector)));
}

std::string RijndaelCryptoAlgorithm::Decrypt(std::string_view text) {
    const CipherKeys keys = Keys();
    return Decrypted(Crypto::AesCbcDecrypt(Bytes(text), Bytes(keys.aesKey), Bytes(keys.aesVector)));
}

std::string TripleDESCryptoAlgorithm::Encrypt(std::string_view inputString) {
    // MD5 gives 16 bytes whatever the length of the phrase, which is two DES keys of 8 bytes each.
    return Crypto::ToBase64(Crypto::TripleDesEcbEncrypt(inputString, Crypto::Md5(Keys().passPhrase)));
}

std::string TripleDESCryptoAlgorithm::Decrypt(std::string_view inputString) {
    return Decrypted(Crypto::TripleDesEcbDecrypt(Bytes(inputString), Crypto::Md5(Keys().passPhrase)));
}

}  // namespace Game
