// Two ciphers from text to Base64 and back, with the keys in assets/config/StringCiphers.json. The same text always
// encrypts alike and the keys ship with the game, so they obscure a text but do not protect it.
//
// Both throw when the settings are missing, and when a text does not decrypt.
#pragma once

#include <string>
#include <string_view>

// AES-256 in CBC mode.
namespace Game::RijndaelCryptoAlgorithm {

std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);

}  // namespace Game::RijndaelCryptoAlgorithm

// Two-key Triple DES in ECB mode, keyed by the MD5 digest of a pass phrase.
namespace Game::TripleDESCryptoAlgorithm {

std::string Encrypt(std::string_view inputString);
std::string Decrypt(std::string_view inputString);

}  // namespace Game::TripleDESCryptoAlgorithm
