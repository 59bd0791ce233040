// A reversible scrambler that keeps stored text from being read or edited by hand. It is no cryptographic protection.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Quendel {

class IEncryption {
public:
    virtual ~IEncryption() = default;

    virtual std::string Encrypt(std::string_view value) const = 0;
    virtual std::string Decrypt(std::string_view value) const = 0;
};

class Encryption final : public IEncryption {
public:
    // With the shipped key, from the "Encryption" settings asset; throws std::runtime_error when that is missing.
    Encryption();
    // The key is raw bytes.
    explicit Encryption(std::string encryptKey) : _encryptKey(std::move(encryptKey)) {}

    // The shared instance, with the shipped key.
    static const Encryption& Singleton();

    // Gives Base64 text.
    std::string Encrypt(std::string_view value) const override;
    // Throws std::invalid_argument for text that is not Base64. Bytes that are not UTF-8 become U+FFFD.
    std::string Decrypt(std::string_view value) const override;

    // Mixes the bytes with the repeating key; it is its own inverse. An empty key changes nothing.
    static std::string XOR(std::string input, std::string_view key);

private:
    std::string _encryptKey;
};

}  // namespace Quendel
