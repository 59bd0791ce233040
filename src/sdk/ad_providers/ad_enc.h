// Turns a text into a password-protected Base64 text and back: PBKDF2 with HMAC-SHA1 for the key, AES-256 in CBC mode
// with PKCS #7 padding, and the salt and vector in front of the cipher text. It carries no MAC.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Nobrin::Advertisement::Max {

// An argument that cannot be used, with the name of the parameter.
class AdEncArgumentError : public std::invalid_argument {
public:
    AdEncArgumentError(const std::string& message, std::string parameter)
        : std::invalid_argument(message), _parameter(std::move(parameter)) {}

    const std::string& ParamName() const { return _parameter; }

private:
    std::string _parameter;
};

// A wrong password or damaged data.
class AdEncDecryptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace AdEnc {

inline constexpr int KeySize = 256;
inline constexpr size_t IvSize = 16;
inline constexpr size_t SaltSize = 16;
inline constexpr int Iterations = 10000;

std::string Encrypt(std::string_view plainText, std::string_view password);
std::string Decrypt(std::string_view cipherText, std::string_view password);

std::string GenerateRandomBytes(size_t size);
std::string DeriveKey(std::string_view password, std::string_view salt);

// As Encrypt, with the salt and vector given.
std::string EncryptWith(std::string_view plainText, std::string_view password, std::string_view salt,
                        std::string_view iv);

}  // namespace AdEnc
}  // namespace Nobrin::Advertisement::Max
