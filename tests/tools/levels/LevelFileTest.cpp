/*
 * Follows one level from a board to the bytes of an archive and back. LevelFile turns a board into
 * JSON and, with a key, into scrambled text through Encode, and Decode needs the same key to
 * return the board. LevelScramble is tested alone for the XOR itself, and ZipWriter's output is
 * unpacked by the engine's own ZipArchive, so both ends must agree on the format.
 */
#include "tools/levels/design/LevelFile.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/archive/ZipArchive.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/levels/Fixtures.h"
#include "tools/levels/design/LevelScramble.h"
#include "tools/levels/design/ZipWriter.h"

namespace {

using levels::LevelFile;
using levels::LevelScramble;

TEST(LevelFile, PathsPadTheLevelToThreeDigits) {
    EXPECT_EQ(LevelFile::PathInPack(1, 1), "Location_1/001.json");
    EXPECT_EQ(LevelFile::PathInPack(3, 42), "Location_3/042.json");
    EXPECT_EQ(LevelFile::PathInPack(10, 100), "Location_10/100.json");
}

TEST(LevelFile, JsonHasOneEntryPerCellInRowMajorOrder) {
    levels::Board b = BoardFrom({"r..........", "..#"}, true);
    const std::string json = LevelFile::ToJson(b);
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(json.rfind("{\"crystall\":true,\"boss\":\"\",\"blocks\":[{\"id\":\"block_red\"},{},", 0), 0u) << json;
    levels::Board back;
    std::string error;
    ASSERT_TRUE(LevelFile::FromJson(json, back, error)) << error;
    EXPECT_EQ(back.At(0, 0), "block_red");
    // In row-major order this steel is entry 1 * 11 + 2 = 13, so swapped axes would put it
    // elsewhere.
    EXPECT_EQ(back.At(2, 1), "block_steel");
    EXPECT_TRUE(back.crystall);
    EXPECT_FALSE(LevelFile::FromJson("{\"blocks\":[{}]}", back, error)) << "a short entry list";
}

TEST(LevelScramble, IsItsOwnInverseAndLeavesTextAloneWithoutAKey) {
    const std::string text = "{\"id\":\"block_red\"} \xD0\x96";  // some Cyrillic too
    // The keys reach different UTF-8 lengths: with 1 an ASCII character stays one byte, with 0x7FF
    // it takes two and with 40000 (0x9C40) three.
    for (int key : {1, 0x5A3, 0x7FF, 40000}) {
        const std::string once = LevelScramble::Apply(text, key);
        EXPECT_NE(once, text);
        EXPECT_EQ(LevelScramble::Apply(once, key), text) << key;
    }
    EXPECT_EQ(LevelScramble::Apply(text, 0), text);
    EXPECT_EQ(LevelScramble::Apply(text, -5), text);
    // Each character becomes c XOR key.
    EXPECT_EQ(LevelScramble::Apply("A", 0x5A3), "\xD7\xA2");  // 0x41 ^ 0x5A3 = 0x5E2
}

TEST(LevelFile, RefusesAKeyThatLosesCharacters) {
    // XOR with 0xD800 turns ASCII into lone surrogates, which text cannot hold.
    std::string text, error;
    EXPECT_FALSE(LevelFile::Encode(BoardFrom({"r"}), 0xD800, text, error));
    // The complaint names the key in decimal: 0xD800 is 55296.
    EXPECT_NE(error.find("55296"), std::string::npos);
    ASSERT_TRUE(LevelFile::Encode(BoardFrom({"r"}), 1443, text, error)) << error;
    levels::Board back;
    ASSERT_TRUE(LevelFile::Decode("\xEF\xBB\xBF" + text, 1443, back, error)) << "a byte-order mark is skipped";
    EXPECT_EQ(back.At(0, 0), "block_red");
}

TEST(ZipWriter, WritesAnArchiveTheExtractorAccepts) {
    // The well-known check value of CRC-32 for these nine digits.
    EXPECT_EQ(levels::ZipWriter::Crc32("123456789"), 0xCBF43926u);
    levels::ZipWriter zip;
    zip.AddFolder("Location_1");
    zip.AddFile("Location_1/001.json", "one");
    // Longer than 65535 bytes, so a size cut to 16 bits would not survive the round trip.
    zip.AddFile("Location_1/002.json", std::string(100000, 'x'));
    TempFolder dir;
    ASSERT_TRUE(eng::Files::WriteBytes(dir / "p.zip", zip.Finish()));
    EXPECT_EQ(eng::ZipArchive::CountEntries(dir / "p.zip"), 3);
    std::atomic<int> extracted{0};
    std::string error;
    ASSERT_EQ(eng::ZipArchive::ExtractAll(dir / "p.zip", dir / "out", extracted, error), 1) << error;
    // The folder counts as an entry of the archive but not as an extracted file: three entries,
    // two files.
    EXPECT_EQ(extracted.load(), 2);
    EXPECT_EQ(eng::Files::ReadText(dir / "out/Location_1/001.json").value_or(""), "one");
    EXPECT_EQ(eng::Files::ReadText(dir / "out/Location_1/002.json").value_or("").size(), 100000u);
}

}  // namespace
