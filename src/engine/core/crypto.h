// Digests, ciphers and encodings. Binary data travels in std::string, like text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Crypto {

// The raw digest; pass it to ToHex or ToBase64 for text.
std::string Md5(std::string_view data);
std::string Sha256(std::string_view data);
std::string Sha512(std::string_view data);

// In lower case.
std::string ToHex(std::string_view data);
std::optional<std::string> FromHex(std::string_view text);
std::string ToBase64(std::string_view data);
// White space is skipped; anything else that is not padded Base64 fails.
std::optional<std::string> FromBase64(std::string_view text);

// The ciphers pad by PKCS #7. A key or vector of the wrong size throws std::invalid_argument; data that does not
// decrypt gives none.

// The key has 16, 24 or 32 bytes and the vector 16.
std::string AesCbcEncrypt(std::string_view data, std::string_view key, std::string_view iv);
std::optional<std::string> AesCbcDecrypt(std::string_view data, std::string_view key, std::string_view iv);

// The key has 16 bytes (two keys) or 24. Weak: only for formats that already use it.
std::string TripleDesEcbEncrypt(std::string_view data, std::string_view key);
std::optional<std::string> TripleDesEcbDecrypt(std::string_view data, std::string_view key);

enum class Digest { Sha1, Sha256, Sha512 };
std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t byteCount, Digest digest);

// From the system's secure source, so not repeatable by seed.
std::string RandomBytes(size_t count);

}  // namespace Engine::Crypto
