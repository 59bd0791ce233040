#include "framework/common/prefs/encryption.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/crypto.h"
#include "engine/core/strings.h"

namespace Quendel {
namespace {

constexpr size_t kShippedKeySize = 255;

// The value in the asset must never change: what players have stored reads back with this key only.
std::string LoadShippedKey() {
    const auto setting = Engine::Assets::LoadConfig<Engine::Json>("Encryption");
    const auto key = setting ? Engine::Crypto::FromBase64((*setting)["key"].AsString()) : std::nullopt;
    if (!key || key->size() != kShippedKeySize) throw std::runtime_error("The Encryption setting has no valid key.");
    return *key;
}

}  // namespace

Encryption::Encryption() : _encryptKey(LoadShippedKey()) {}

const Encryption& Encryption::Singleton() {
    static const Encryption shared;
    return shared;
}

std::string Encryption::Encrypt(std::string_view value) const {
    return Engine::Crypto::ToBase64(XOR(std::string(value), _encryptKey));
}

std::string Encryption::Decrypt(std::string_view value) const {
    auto bytes = Engine::Crypto::FromBase64(value);
    if (!bytes) throw std::invalid_argument("The text is not Base64.");
    return Engine::Strings::Sanitize(XOR(std::move(*bytes), _encryptKey));
}

std::string Encryption::XOR(std::string input, std::string_view key) {
    if (key.empty()) return input;
    for (size_t i = 0; i < input.size(); ++i) {
        // Every pass over the key but the first mixes in one more of its bytes, so that the pattern repeats later.
        const size_t pass = i / key.size();
        const char extra = pass == 0 ? '\0' : key[pass % key.size()];
        input[i] = static_cast<char>(input[i] ^ key[i % key.size()] ^ extra);
    }
    return input;
}

}  // namespace Quendel
