/*
 * Checks key derivation with HMAC-SHA1 against the RFC 6070 table, then short keys and bad
 * arguments. The table rows are run in a loop, and each result is compared as lower-case hex.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Utf8.h"
#include "tests/engine/crypto/Hex.h"

namespace {

// Password and salt are std::string because the last row has a zero byte inside both, where a
// plain C string would end.
struct Rfc6070Case {
    std::string password;
    std::string salt;
    int iterations;
    std::size_t length;
    const char* derived;
};

// RFC 6070 (the 16777216-iteration case is left out: it only repeats the 4096 one, slower).
const Rfc6070Case Cases[] = {
    {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
    {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
    {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
    {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
     "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
};

TEST(Pbkdf2, MatchesRfc6070Vectors) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.password + " / " + std::to_string(c.iterations));
        // HMAC-SHA1 yields 20 bytes a block, so the 25-byte row needs a second block and uses 5
        // bytes of it.
        auto key = eng::Pbkdf2::HmacSha1(eng::Utf8::AsBytes(c.password), eng::Utf8::AsBytes(c.salt),
                                         c.iterations, c.length);
        EXPECT_EQ(ToHex(key), c.derived);
    }
}

TEST(Pbkdf2, ShorterKeyIsPrefixAndBadArgumentsGiveNothing) {
    // The profile takes the first 16 bytes; that must equal a 16-byte derivation.
    auto full = eng::Pbkdf2::HmacSha1(eng::Utf8::AsBytes("password"), eng::Utf8::AsBytes("salt"), 2, 20);
    auto shortKey = eng::Pbkdf2::HmacSha1(eng::Utf8::AsBytes("password"), eng::Utf8::AsBytes("salt"), 2, 16);
    EXPECT_EQ(shortKey, std::vector<std::uint8_t>(full.begin(), full.begin() + 16));

    // Zero iterations or a zero length give an empty key, while an empty password and salt are
    // accepted.
    EXPECT_TRUE(eng::Pbkdf2::HmacSha1(eng::Utf8::AsBytes("p"), eng::Utf8::AsBytes("s"), 0, 16).empty());
    EXPECT_TRUE(eng::Pbkdf2::HmacSha1(eng::Utf8::AsBytes("p"), eng::Utf8::AsBytes("s"), 1, 0).empty());
    EXPECT_EQ(eng::Pbkdf2::HmacSha1({}, {}, 1, 16).size(), 16u);
}

}  // namespace
