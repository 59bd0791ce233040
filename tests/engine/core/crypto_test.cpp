#include "engine/core/crypto.h"

#include <gtest/gtest.h>

namespace Engine::Crypto {
namespace {

TEST(Crypto, MatchesKnownAnswers) {
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_TRUE(ToHex(Sha256("abc")).starts_with("ba7816bf8f01cfea"));
    EXPECT_TRUE(ToHex(Sha512("abc")).starts_with("ddaf35a193617aba"));
    EXPECT_EQ(Pbkdf2("password", "salt", 2, 20, Digest::Sha1), FromHex("EA6C014DC72D6F8CCD1ED92ACE1D41F0D8DE8957"));
    EXPECT_EQ(ToBase64(AesCbcEncrypt("parcel", std::string(32, 'k'), std::string(16, 'v'))),
              "jA1/ymdRBsbPYHXrBff/jQ==");
    EXPECT_EQ(ToBase64(TripleDesEcbEncrypt("parcel", "0123456789abcdef")), "yGI8Wl5uT8c=");
}

TEST(Crypto, DecryptsOnlyWhatWasEncrypted) {
    const std::string key(16, 'k');
    const std::string sealed = AesCbcEncrypt("", key, key);
    EXPECT_EQ(AesCbcDecrypt(sealed, key, key), "");
    EXPECT_FALSE(AesCbcDecrypt(sealed.substr(1), key, key));
    EXPECT_EQ(TripleDesEcbDecrypt(TripleDesEcbEncrypt("12345678", key), key), "12345678");
    EXPECT_THROW(AesCbcEncrypt("x", "short", key), std::invalid_argument);
}

TEST(Crypto, Base64IsStrict) {
    for (const std::string& data :
         {std::string(), std::string(1, '\0'), std::string("ab"), std::string("\xFF\xFE\xFD")}) {
        EXPECT_EQ(FromBase64(ToBase64(data) + "\r\n"), data);
    }
    for (const char* text : {"YQ", "Y===", "====", "YQ==YQ==", "YWI-"}) {
        EXPECT_FALSE(FromBase64(text)) << text;
    }
}

}  // namespace
}  // namespace Engine::Crypto
