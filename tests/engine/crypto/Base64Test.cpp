#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf8.h"

namespace {

TEST(Base64, MatchesRfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(eng::Base64::Encode(eng::Utf8::AsBytes(plain)), encoded);
        auto decoded = eng::Base64::Decode(encoded);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(255 - i);
    const std::string text = eng::Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    auto back = eng::Base64::Decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
}

TEST(Base64, RejectsMalformedText) {
    const char* bad[] = {
        "Zg",         // not a multiple of four
        "Zg=",        // padding cut short
        "Z===",       // three padding characters
        "====",       // padding only
        "Zm9v!A==",   // outside the alphabet
        "Zm=v",       // padding in the middle of a group
        "Zg==Zg==",   // padding before the end
        "Zh==",       // unused bits not zero
        "Zm9=",       // unused bits not zero (one padding character)
        "Zm9v\n",     // whitespace
        "Zm9v Zm9v",  // whitespace inside
        "Zm-_",       // the URL-safe alphabet is not this one
    };
    for (const char* text : bad) EXPECT_FALSE(eng::Base64::Decode(text)) << text;
    EXPECT_FALSE(eng::Base64::Decode(std::string_view("Zm\0v", 4)));
}

}  // namespace
