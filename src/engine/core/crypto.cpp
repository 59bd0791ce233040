/*
 * Wraps OpenSSL's EVP functions in helpers that take and return whole strings. The plain digests
 * share Hash, and both cipher families run through RunCipher, which checks the sizes, processes
 * the message in one pass and trims the output. A library call that fails throws through Check,
 * while text that does not decode and data that does not decrypt come back as an empty optional.
 */
#include "engine/core/crypto.h"

#include <memory>
#include <stdexcept>

#include <glib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Engine::Crypto {
namespace {

// OpenSSL wants a real address even for no bytes.
const unsigned char* In(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.empty() ? "" : data.data());
}

unsigned char* Out(std::string& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

// The cipher, Base64, key derivation and random calls take lengths as int, so their buffers must
// stay within INT_MAX bytes.
int Size(std::string_view data) {
    return static_cast<int>(data.size());
}

void Check(int result) {
    // Compared with 1 because some OpenSSL calls report failure with a negative number, which a
    // plain truth test would take for success.
    if (result != 1) throw std::runtime_error("The cryptography library refused the operation.");
}

std::string Hash(std::string_view data, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Check(EVP_Digest(In(data), data.size(), Out(digest), nullptr, kind, nullptr));
    return digest;
}

enum class Direction { Decrypt, Encrypt };

std::optional<std::string> RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view data,
                                     std::string_view key, std::string_view iv = {}) {
    // OpenSSL takes the key and the vector as bare pointers and reads as many bytes as the cipher
    // needs, so a short one would be read past its end. ECB has a vector length of 0, which the
    // default empty vector meets.
    if (Size(key) != EVP_CIPHER_get_key_length(cipher) || Size(iv) != EVP_CIPHER_get_iv_length(cipher)) {
        throw std::invalid_argument("The key or the vector is of the wrong size for the cipher.");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // A context that could not be allocated counts as 0, so it throws through the same Check.
    Check(context ? EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction == Direction::Encrypt)
                  : 0);
    // Padding can add up to a block: 16 bytes under AES encrypt to 32. The string is cut to the
    // real length at the end.
    std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context.get(), Out(result), &body, In(data), Size(data)));
    // The last block goes right after the bytes that the update wrote. When decrypting, this step
    // fails on malformed padding or on data that is not a whole number of blocks.
    if (EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail) != 1) return {};
    result.resize(body + tail);
    return result;
}

const EVP_CIPHER* AesFor(std::string_view key) {
    if (key.size() == 16) return EVP_aes_128_cbc();
    // Any other size also lands on AES-256, and RunCipher then throws: a key of 20 bytes is not
    // the 32 that it expects.
    return key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

const EVP_CIPHER* TripleDesFor(std::string_view key) {
    return key.size() == 16 ? EVP_des_ede_ecb() : EVP_des_ede3_ecb();
}

const EVP_MD* KindOf(Digest digest) {
    if (digest == Digest::Sha1) return EVP_sha1();
    return digest == Digest::Sha256 ? EVP_sha256() : EVP_sha512();
}

}  // namespace

std::string Md5(std::string_view data) {
    return Hash(data, EVP_md5());
}

std::string Sha256(std::string_view data) {
    return Hash(data, EVP_sha256());
}

std::string Sha512(std::string_view data) {
    return Hash(data, EVP_sha512());
}

std::string ToHex(std::string_view data) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // Read as unsigned, since a negative char would give a negative index into kDigits.
    for (const unsigned char byte : data) {
        text += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return {};
    std::string data;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = g_ascii_xdigit_value(text[i]);
        const int low = g_ascii_xdigit_value(text[i + 1]);
        // The lookup gives -1 for a character that is not a hex digit; both letter cases are
        // accepted.
        if (high < 0 || low < 0) return {};
        data += static_cast<char>(high * 16 + low);
    }
    return data;
}

std::string ToBase64(std::string_view data) {
    // Three bytes, or a part of three, become four characters, and EVP_EncodeBlock adds a NUL: 4
    // bytes need 8 + 1. Its return value leaves the NUL out, so the resize drops it.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(data), Size(data)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return g_ascii_isspace(c); });
    // OpenSSL reads "=" as a zero wherever it stands, and counts the padding as data.
    const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=');
    const size_t stray = packed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    // A stray character may stand only where the padding does. "QQ==" has padding 2 and its first
    // stray at 2, which passes; "Q=Q=" has padding 1 and a stray at 1, below 3, and fails.
    if (packed.size() % 4 != 0 || stray < packed.size() - padding) return {};

    std::string data(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(data), In(packed), Size(packed)) < 0) return {};
    // "QQ==" decodes to three bytes, of which the last two only stand for the padding, so one
    // remains.
    data.resize(data.size() - padding);
    return data;
}

std::string AesCbcEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
    // Padding accepts data of any length, so a missing result here would be a library failure, and
    // value() makes it throw.
    return RunCipher(AesFor(key), Direction::Encrypt, data, key, iv).value();
}

std::optional<std::string> AesCbcDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return RunCipher(AesFor(key), Direction::Decrypt, data, key, iv);
}

std::string TripleDesEcbEncrypt(std::string_view data, std::string_view key) {
    return RunCipher(TripleDesFor(key), Direction::Encrypt, data, key).value();
}

std::optional<std::string> TripleDesEcbDecrypt(std::string_view data, std::string_view key) {
    return RunCipher(TripleDesFor(key), Direction::Decrypt, data, key);
}

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t byteCount, Digest digest) {
    std::string key(byteCount, '\0');
    Check(PKCS5_PBKDF2_HMAC(password.data(), Size(password), In(salt), Size(salt), iterations, KindOf(digest),
                            Size(key), Out(key)));
    return key;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), Size(bytes)));
    return bytes;
}

}  // namespace Engine::Crypto
