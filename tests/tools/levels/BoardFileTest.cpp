/*
 * Sends boards and archives through the tool's writers and reads them back with the game's own
 * readers, so the two sides must agree on the format. A board is encoded with a key into text,
 * stored in a temporary folder, read by LevelFile and decoded again by BoardFile. The archive test
 * writes one ZipWriter twice, compares the bytes, then counts and extracts the entries.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/archive/ZipArchive.h"
#include "engine/archive/ZipWriter.h"
#include "engine/io/Files.h"
#include "game/core/LevelFile.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/levels/Fixtures.h"
#include "tools/levels/design/BoardFile.h"

namespace {

using levels::BoardFile;

TEST(BoardFile, PathsPadTheLevelToThreeDigits) {
    EXPECT_EQ(BoardFile::PathInPack(1, 1), "Location_1/001.json");
    EXPECT_EQ(BoardFile::PathInPack(3, 42), "Location_3/042.json");
    EXPECT_EQ(BoardFile::PathInPack(10, 100), "Location_10/100.json");
}

TEST(BoardFile, TheGameReadsWhatTheToolWrites) {
    const levels::Board b = BoardFrom({"r..........", "..#"}, true);
    std::string text, error;
    ASSERT_TRUE(BoardFile::Encode(b, 613, text, error)) << error;
    TempFolder dir;
    ASSERT_TRUE(eng::Files::WriteText(dir / "001.json", text));
    const auto map = LevelFile::Read(dir / "001.json", &error, 613);
    ASSERT_TRUE(map) << error;
    EXPECT_TRUE(map->crystall);
    EXPECT_TRUE(map->boss.empty());
    // Fatal because the entries below are reached by index.
    ASSERT_EQ(map->blocks.size(), static_cast<std::size_t>(levels::Board::Width * levels::Board::Height));
    // Row-major: entry y * width + x.
    EXPECT_EQ(map->blocks[0].id, "block_red");
    // Width + 2 is column 2 of the second row, where the drawing has its '#'.
    EXPECT_EQ(map->blocks[levels::Board::Width + 2].id, "block_steel");
    EXPECT_TRUE(map->blocks[1].id.empty());

    levels::Board back;
    ASSERT_TRUE(BoardFile::Decode("\xEF\xBB\xBF" + text, 613, back, error)) << "a byte-order mark is skipped";
    // The boards are compared through their JSON form, which stands in for a field by field check.
    EXPECT_EQ(BoardFile::Json(back), BoardFile::Json(b));
    EXPECT_FALSE(BoardFile::Decode(text, 614, back, error)) << "another key gives no level";
}

TEST(BoardFile, RefusesAKeyThatLosesCharactersAndAShortRecord) {
    // XOR with 0xD800 turns ASCII into lone surrogates, which a UTF-8 file cannot hold.
    std::string text, error;
    // For example, 'A' is 0x41, and 0x41 XOR 0xD800 is 0xD841, a surrogate with no partner.
    EXPECT_FALSE(BoardFile::Encode(BoardFrom({"r"}), 0xD800, text, error));
    EXPECT_FALSE(error.empty());
    LevelMap shortMap;
    shortMap.blocks.resize(levels::Board::Width * 11);  // the codec's default board, too short for ours
    levels::Board board;
    EXPECT_FALSE(BoardFile::FromLevelMap(shortMap, board, error));
}

TEST(ZipWriter, WritesADeflatedArchiveTheExtractorAcceptsWithTheSameBytesEveryTime) {
    eng::ZipWriter zip;
    zip.AddFolder("Location_1");
    zip.AddFile("Location_1/001.json", "one");
    zip.AddFile("Location_1/002.json", std::string(100000, 'x'));
    TempFolder dir;
    std::string error;
    ASSERT_TRUE(zip.Write(dir / "p.zip", error)) << error;
    ASSERT_TRUE(zip.Write(dir / "q.zip", error)) << error;
    EXPECT_EQ(eng::Files::ReadBytes(dir / "p.zip"), eng::Files::ReadBytes(dir / "q.zip"));
    // Stored without compression, the second file alone would take 100000 bytes, so a result this
    // small shows that the run of equal letters was packed.
    EXPECT_LT(eng::Files::ReadBytes(dir / "p.zip")->size(), 2000u) << "deflated";
    EXPECT_FALSE(eng::Files::Exists(dir / "p.zip.tmp"));
    EXPECT_FALSE(zip.Write(dir / "no/such/folder/p.zip", error));
    EXPECT_FALSE(error.empty());
    // The folder counts as an entry here, which makes three, but the extraction counter below
    // rises only for the two files.
    EXPECT_EQ(eng::ZipArchive::CountEntries(dir / "p.zip"), 3);
    std::atomic<int> extracted{0};
    ASSERT_EQ(eng::ZipArchive::ExtractAll(dir / "p.zip", dir / "out", extracted, error), 1) << error;
    EXPECT_EQ(extracted.load(), 2);
    EXPECT_EQ(eng::Files::ReadText(dir / "out/Location_1/001.json").value_or(""), "one");
    EXPECT_EQ(eng::Files::ReadText(dir / "out/Location_1/002.json").value_or("").size(), 100000u);
}

}  // namespace
