/*
 * Packs salt, vector and cipher text, in that order, into one Base64 string, and takes such a
 * string apart again at fixed offsets. Encrypt draws a new salt and vector for each call and hands
 * over to EncryptWith, while Decrypt reads both back out of the text, so the password is all that
 * the two sides must share. Both get their key from DeriveKey, so changing the iterations, key
 * size or digest makes texts written earlier unreadable.
 */
#include "sdk/ad_providers/ad_enc.h"

#include "engine/core/crypto.h"

namespace Nobrin::Advertisement::Max::AdEnc {

namespace {

void RequirePassword(std::string_view password) {
    if (password.empty()) throw AdEncArgumentError("Password cannot be null or empty", "password");
}

}  // namespace

std::string GenerateRandomBytes(size_t size) {
    return Engine::Crypto::RandomBytes(size);
}

std::string DeriveKey(std::string_view password, std::string_view salt) {
    // KeySize counts bits and the derivation takes bytes: 256 / 8 asks for 32.
    return Engine::Crypto::Pbkdf2(password, salt, Iterations, KeySize / 8, Engine::Crypto::Digest::Sha1);
}

std::string EncryptWith(std::string_view plainText, std::string_view password, std::string_view salt,
                        std::string_view iv) {
    if (plainText.empty()) throw AdEncArgumentError("Plain text cannot be null or empty", "plainText");
    RequirePassword(password);
    const std::string key = DeriveKey(password, salt);
    // Decrypt cuts at bytes 16 and 32, so a salt or vector of another length gives a text it
    // cannot read back.
    std::string packed(salt);
    packed += iv;
    packed += Engine::Crypto::AesCbcEncrypt(plainText, key, iv);
    return Engine::Crypto::ToBase64(packed);
}

std::string Encrypt(std::string_view plainText, std::string_view password) {
    if (plainText.empty()) throw AdEncArgumentError("Plain text cannot be null or empty", "plainText");
    RequirePassword(password);
    return EncryptWith(plainText, password, GenerateRandomBytes(SaltSize), GenerateRandomBytes(IvSize));
}

std::string Decrypt(std::string_view cipherText, std::string_view password) {
    if (cipherText.empty()) throw AdEncArgumentError("Cipher text cannot be null or empty", "cipherText");
    RequirePassword(password);
    const std::optional<std::string> bytes = Engine::Crypto::FromBase64(cipherText);
    if (!bytes) throw AdEncArgumentError("Invalid cipher text format", "cipherText");
    // For fewer than 32 bytes, the substr at offset 32 below would throw std::out_of_range
    // instead.
    if (bytes->size() < SaltSize + IvSize) throw AdEncArgumentError("Invalid cipher text length", "cipherText");
    const std::string_view all(*bytes);
    const std::string key = DeriveKey(password, all.substr(0, SaltSize));
    const std::optional<std::string> plain =
        Engine::Crypto::AesCbcDecrypt(all.substr(SaltSize + IvSize), key, all.substr(SaltSize, IvSize));
    if (!plain) throw AdEncDecryptionError("Padding is invalid and cannot be removed.");
    return *plain;
}

}  // namespace Nobrin::Advertisement::Max::AdEnc
