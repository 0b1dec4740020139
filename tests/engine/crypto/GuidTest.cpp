/*
 * Checks that new GUIDs carry the version 4 marks and do not repeat, and that the text form
 * follows byte order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/crypto/Guid.h"

namespace {

TEST(Guid, CarriesVersionAndVariantAndDiffersEveryTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const auto guid = eng::Guid::NewV4();
        // The high half of byte 6 is the version, here 4; the top two bits of byte 8 are the
        // variant, binary 10.
        EXPECT_EQ(guid[6] >> 4, 4);
        EXPECT_EQ(guid[8] >> 6, 2);
        const std::string text = eng::Guid::ToString(guid);
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[8], '-');
        EXPECT_EQ(text[14], '4');
        EXPECT_EQ(text[23], '-');
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Guid, FormatsInByteOrder) {
    eng::Guid::Bytes bytes{};
    // 17 is 0x11, so the bytes run 00, 11, 22 up to ff.
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(i * 17);
    EXPECT_EQ(eng::Guid::ToString(bytes), "00112233-4455-6677-8899-aabbccddeeff");
}

}  // namespace
