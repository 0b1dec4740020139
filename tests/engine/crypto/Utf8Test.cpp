#include <gtest/gtest.h>

#include <vector>

#include "engine/crypto/Utf8.h"

namespace {

TEST(Utf8, ConvertsWellFormedTextBothWays) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"", u""},
        {"locID", u"locID"},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
         u"\u041F\u0440\u0438\u0432\u0435\u0442"},  // Привет
        {"\xE2\x82\xAC 5", u"\u20AC 5"},
        {"\xF0\x9F\x92\x8E", u"\xD83D\xDC8E"},  // a gem emoji: one surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},  // U+10FFFF, the last code point
    };
    for (const auto& [utf8, utf16] : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_TRUE(eng::Utf8::IsValid(utf8));
        EXPECT_EQ(eng::Utf8::ToUtf16(utf8), utf16);
        EXPECT_EQ(eng::Utf8::FromUtf16(utf16), utf8);
    }
}

TEST(Utf8, ReplacesEachIllFormedSubpart) {
    const std::string R = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        // The example of the Unicode standard (chapter 3, maximal subparts).
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         "a" + R + R + R + "b" + R + "c" + R + R + "d"},
        {"\xC0\x80", R + R},                  // overlong NUL
        {"\xED\xA0\x80", R + R + R},          // an encoded surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
        {"ok\xE2\x82", "ok" + R},             // cut off at the end
        {"\xFF", R},
    };
    for (const auto& [bad, fixed] : cases) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(eng::Utf8::IsValid(bad));
        const auto bytes = eng::Utf8::AsBytes(bad);
        const std::string repaired = eng::Utf8::FromBytes(bytes);
        EXPECT_EQ(repaired, fixed);
        EXPECT_TRUE(eng::Utf8::IsValid(repaired));
        EXPECT_EQ(eng::Utf8::FromUtf16(eng::Utf8::ToUtf16(bad)), fixed);
    }
}

TEST(Utf8, LoneSurrogatesBecomeReplacement) {
    EXPECT_EQ(eng::Utf8::FromUtf16(u"a\xD800"
                                   u"b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(eng::Utf8::FromUtf16(u"\xDC00\xD800"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(eng::Utf8::FromUtf16(std::u16string(1, u'\xD83D')), "\xEF\xBF\xBD");
}

TEST(Utf8, XorOfUtf16UnitsIsReversible) {
    // What a 16-bit character scramble relies on: units survive the trip through UTF-8 as long
    // as the scrambled units are no surrogates.
    const std::string json = "{\"boss\":\"boss_05\",\"name\":\"\xD0\x9B\xD0\xB5\xD0\xB4\"}";
    std::u16string units = eng::Utf8::ToUtf16(json);
    for (auto& u : units) u = static_cast<char16_t>(u ^ 0x1234);
    const std::string stored = eng::Utf8::FromUtf16(units);
    std::u16string read = eng::Utf8::ToUtf16(stored);
    for (auto& u : read) u = static_cast<char16_t>(u ^ 0x1234);
    EXPECT_EQ(eng::Utf8::FromUtf16(read), json);
}

TEST(Utf8, StripsOnlyALeadingBom) {
    EXPECT_EQ(eng::Utf8::StripBom("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(eng::Utf8::StripBom("{}\xEF\xBB\xBF"), "{}\xEF\xBB\xBF");
    EXPECT_EQ(eng::Utf8::StripBom("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
