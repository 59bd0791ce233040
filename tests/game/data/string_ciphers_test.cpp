/*
 * Sends texts through both ciphers and back, then feeds each one input that it must reject with
 * invalid_argument.
 */
#include "game/data/string_ciphers.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(StringCiphers, ReadBackWhatTheyWroteWithTheShippedKeys) {
    for (const std::string text : {"", "exactly 16 bytes", "Grüße, 世界"}) {
        EXPECT_NE(RijndaelCryptoAlgorithm::Encrypt(text), text);
        EXPECT_EQ(RijndaelCryptoAlgorithm::Decrypt(RijndaelCryptoAlgorithm::Encrypt(text)), text);
        EXPECT_EQ(TripleDESCryptoAlgorithm::Decrypt(TripleDESCryptoAlgorithm::Encrypt(text)), text);
    }
    // The second string is valid Base64 but decodes to three bytes, short of a whole block of
    // either cipher.
    for (const char* broken : {"not Base64!", "AAAA"}) {
        EXPECT_THROW(RijndaelCryptoAlgorithm::Decrypt(broken), std::invalid_argument);
        EXPECT_THROW(TripleDESCryptoAlgorithm::Decrypt(broken), std::invalid_argument);
    }
}

}  // namespace
}  // namespace Game
