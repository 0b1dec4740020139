// Level files: names and paths, the scrambling routine, parsing and the checks the game and the
// level tools make before a level is played.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/crypto/Utf8.h"
#include "game/core/BossType.h"
#include "game/core/GM.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"
#include "game/core/LevelTemplates.h"
#include "tests/support/TempFolder.h"

namespace {

// The caller picks the cell count freely, so a test can build a board that is too short (120) or
// too long (125) for the 11 by 11 = 121 that the checks ask for. Without `fill` each id is the
// empty text, which stands for an empty cell.
LevelMap Board(int cells, std::string fill = {}) {
    LevelMap map;
    map.blocks.resize(static_cast<size_t>(cells), LevelMapBlocks{fill});
    return map;
}

// The only names the template checks below accept. Blocks and items are registered apart, so
// "block_simple" does not make "item_simple" known.
LevelTemplates SomeTemplates() {
    LevelTemplates t;
    t.AddBlock("block_simple");
    t.AddBlock("block_steel");
    t.AddItem("item_turel");
    return t;
}

// Binary mode matters: text mode could translate line ends on some platforms and change the exact
// bytes a test wants on disk.
void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(LevelPathsTest, LevelNamesArePaddedToThreeDigits) {
    // Three digits are a minimum, not a limit: 1 gains two zeros, 100 stays as it is, and 1000
    // keeps its fourth digit.
    const std::pair<int, const char*> cases[] = {{1, "001"},  {9, "009"},   {10, "010"},   {42, "042"},
                                                 {99, "099"}, {100, "100"}, {1000, "1000"}};
    for (auto [i, name] : cases) EXPECT_EQ(LevelPaths::LevelName(i), name) << i;
}

TEST(LevelPathsTest, PathsFollowLocationAndLevel) {
    // LevelPath takes the level before the location, so (7, 3) is level 7 of location 3. Only the
    // file name is padded, not the folder. A boss level has no number of its own to pass: it is
    // always file 100 of its location.
    const std::string levels = LevelPaths::LevelsPath("/data/app");
    EXPECT_EQ(levels, "/data/app/Levels");
    EXPECT_EQ(LevelPaths::LevelPath(levels, 7, 3), "/data/app/Levels/Location_3/007.json");
    EXPECT_EQ(LevelPaths::LevelPath(levels, 42, 10), "/data/app/Levels/Location_10/042.json");
    EXPECT_EQ(LevelPaths::BossLevelPath(levels, 3), "/data/app/Levels/Location_3/100.json");
}

TEST(ScramblingTest, EncryptDecryptIsItsOwnInverseAndSkipsKeysBelowOne) {
    // Mixes ASCII, Cyrillic and a character above U+FFFF, which UTF-16 holds as the pair D83D
    // DC8E, so the routine is also tried on units that are only half a character.
    const std::u16string text = eng::Utf8::ToUtf16("{\"boss\":\"boss_05\"} Кристалл \xF0\x9F\x92\x8E");
    // XOR with the same key twice gives the text back, and a key whose low 16 bits are not all
    // zero changes every unit. 0xFFFF is the extreme that flips all the bits.
    for (int key : {1, 613, 0x7FFF, 0xFFFF}) {
        const std::u16string once = GM::EncryptDecrypt(text, key);
        EXPECT_NE(once, text) << key;
        EXPECT_EQ(GM::EncryptDecrypt(once, key), text) << key;
    }
    EXPECT_EQ(GM::EncryptDecrypt(text, 0), text);
    EXPECT_EQ(GM::EncryptDecrypt(text, -613), text);
    // Each 16-bit character with the key's low 16 bits.
    EXPECT_EQ(GM::EncryptDecrypt(u"A\u0400", 1), u"@\u0401");
    // Only the low 16 bits of 0x10001 count, which leaves 1: "A" is 0x41, and 0x41 XOR 1 = 0x40,
    // "@".
    EXPECT_EQ(GM::EncryptDecrypt(u"A", 0x10001), u"@");
}

TEST(ScramblingTest, TheBuildKeyNeverScramblesACharacterIntoTheSurrogateRange) {
    // Every character a JSON text can hold, one by one, and a pair for the planes above.
    for (char32_t c = 1; c < 0x10000; ++c) {
        // A lone surrogate is not a character and cannot come out of valid UTF-8, so these values
        // are no input here.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const char16_t scrambled =
            GM::EncryptDecrypt(std::u16string(1, static_cast<char16_t>(c)), LevelFile::DefaultKey)[0];
        // A result in this range would be a lone surrogate, which UTF-8 cannot encode, and the
        // level could then not be written. A change of the build key has to keep this true for
        // every character.
        ASSERT_FALSE(scrambled >= 0xD800 && scrambled <= 0xDFFF)
            << "U+" << std::hex << static_cast<unsigned>(c);
    }
    // The loop cannot notice a key that swaps the two halves of a pair, because both halves stay
    // inside the surrogate range. Scrambling a whole pair does: the result must again be a high
    // half followed by a low one.
    EXPECT_TRUE(LevelFile::Scramble("{\"id\":\"\xF0\x9F\x92\x8E\"}"));
}

TEST(ScramblingTest, ScrambleAndUnscrambleRoundTripThroughUtf8) {
    const std::string json = "{\"crystall\":true,\"boss\":\"\",\"blocks\":[{\"id\":\"block_\xD0\x9A\"}]}";
    std::optional<std::string> file = LevelFile::Scramble(json);
    ASSERT_TRUE(file);
    EXPECT_NE(*file, json);
    EXPECT_TRUE(eng::Utf8::IsValid(*file));
    // The member names must not be readable in the file either, not just the text as a whole
    // differ.
    EXPECT_EQ(file->find("crystall"), std::string::npos);
    EXPECT_EQ(LevelFile::Unscramble(*file), json);
    // A byte-order mark in front is honoured.
    EXPECT_EQ(LevelFile::Unscramble("\xEF\xBB\xBF" + *file), json);
}

// Scramble has to fail with a reason rather than return bytes that Unscramble would read
// differently or reject. Each case here breaks that promise at another point: the key, the input's
// encoding, or the first character of the result.
TEST(ScramblingTest, ScrambleRefusesTextAFileCouldNotCarry) {
    std::string error;
    // A key in the surrogate range turns "a" into a lone surrogate.
    EXPECT_FALSE(LevelFile::Scramble("{\"a\":1}", &error, 0xD800));
    EXPECT_NE(error.find("surrogate"), std::string::npos) << error;
    // Bit 10 turns the high half of a pair into a low half.
    EXPECT_FALSE(LevelFile::Scramble("\xF0\x9F\x92\x8E", &error, 0x400));
    // The byte FF occurs nowhere in UTF-8, so this is refused for its input, whatever the key.
    EXPECT_FALSE(LevelFile::Scramble("{\"id\":\"\xFF\"}", &error));
    EXPECT_NE(error.find("UTF-8"), std::string::npos) << error;
    // C3 opens a two-byte sequence and the second byte is missing, so reading refuses a file cut
    // in the middle of a character.
    EXPECT_FALSE(LevelFile::Unscramble("\xC3", &error));
    // Found by the fuzz target: a first character that scrambles into U+FEFF would be read back
    // as a byte-order mark and dropped, so it is refused.
    const std::string bomAfterScrambling = "\xEF\xB2\x9A{\"crys3300PPPP}";
    const auto scrambled = LevelFile::Scramble(bomAfterScrambling, &error);
    // The message dereferences `scrambled`, which is sound because gtest evaluates the streamed
    // part only when the expectation fails, that is, when there is a value.
    EXPECT_FALSE(scrambled) << "reads back as " << LevelFile::Unscramble(*scrambled).value_or("nothing");
    EXPECT_NE(error.find("byte-order mark"), std::string::npos) << error;
}

TEST(LevelParseTest, ReadsTheRecordAndDefaultsMissingMembers) {
    // A missing id, a null id and an empty one all read as the empty text. A "comment" member is
    // let through, although other unknown keys are refused in the next test.
    auto map = LevelFile::Parse(
        R"({"crystall":true,"boss":"boss_03","blocks":[{"id":"block_simple"},{"id":""},{},{"id":null}],"comment":"x"})");
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->crystall);
    EXPECT_EQ(map->boss, "boss_03");
    ASSERT_EQ(map->blocks.size(), 4u);
    EXPECT_EQ(map->blocks[0].id, "block_simple");
    EXPECT_EQ(map->blocks[1].id, "");
    EXPECT_EQ(map->blocks[2].id, "");
    EXPECT_EQ(map->blocks[3].id, "");

    // Parsing asks for no member at all. Whether a board has enough cells is left to
    // LevelFile::Check.
    auto empty = LevelFile::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->crystall);
    EXPECT_TRUE(empty->boss.empty());
    EXPECT_TRUE(empty->blocks.empty());
}

TEST(LevelParseTest, RefusesTextThatIsNotALevelRecordNamingFileEntryAndKey) {
    // Each reason names the file, then the path to the faulty value with entries counted from
    // zero: in [{},{"id":7}] the fault is at blocks[1].id. Misspelt keys such as "crystal" or "Id"
    // are errors, since they would otherwise pass silently as missing members.
    const std::pair<const char*, const char*> cases[] = {
        {"", "001.json: not JSON"},
        {"{\"blocks\":[", "001.json: not JSON"},
        {"[1,2]", "001.json: expected an object"},
        {R"({"crystall":"yes"})", "001.json: crystall: expected true or false"},
        {R"({"boss":5})", "001.json: boss: expected a text"},
        {R"({"blocks":{"id":"block_simple"}})", "001.json: blocks: expected a list"},
        {R"({"blocks":["block_simple"]})", "001.json: blocks[0]: expected an object"},
        {R"({"blocks":[{},{"id":7}]})", "001.json: blocks[1].id: expected a text"},
        {R"({"crystal":true})", "001.json: crystal: unknown key"},
        {R"({"blocks":[{"id":"block_blue"},{"Id":"block_blue"}]})", "001.json: blocks[1].Id: unknown key"},
    };
    for (const auto& [json, reason] : cases) {
        std::string error;
        EXPECT_FALSE(LevelFile::Parse(json, &error, "001.json")) << json;
        // Only the start is compared, so the parser may add its own detail after the reason.
        EXPECT_TRUE(error.starts_with(reason)) << json << ": " << error;
    }
}

TEST(LevelParseTest, ErrorsQuoteOnlyAShortExcerptOfBadInput) {
    // 1 << 20 is 1,048,576 characters, so an error that quoted the input whole would be far beyond
    // the 300 bytes allowed below.
    const std::string longText(1 << 20, 'a');
    const std::string cases[] = {
        "{\"boss\":\"" + longText,                         // a string that never ends
        "{\"" + longText + "\":1}",                        // an unknown key a megabyte long
        "{\"blocks\":[{\"id\":\"block_x\"}]," + longText,  // junk after a member
    };
    for (const std::string& json : cases) {
        std::string error;
        EXPECT_FALSE(LevelFile::Parse(json, &error));
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
    }
}

TEST(LevelParseTest, ToJsonWritesTheMembersInOrderAndParsesBack) {
    LevelMap map;
    map.crystall = true;
    map.boss = "boss_01";
    map.blocks = {{"block_simple"}, {""}, {"item_turel"}};
    const std::string json = LevelFile::ToJson(map);
    // The exact text pins the order of the members and shows that an empty cell is still written
    // as an entry. Dropping it would shift every later block to another cell.
    EXPECT_EQ(
        json,
        R"({"crystall":true,"boss":"boss_01","blocks":[{"id":"block_simple"},{"id":""},{"id":"item_turel"}]})");
    auto back = LevelFile::Parse(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->boss, map.boss);
    ASSERT_EQ(back->blocks.size(), 3u);
    EXPECT_EQ(back->blocks[2].id, "item_turel");
}

TEST(BossNameTest, BossNamesReadInAnyCase) {
    EXPECT_EQ(GM::ParseEnum<BossType>("boss_05"), BossType::boss_05);
    EXPECT_EQ(GM::ParseEnum<BossType>("BOSS_05"), BossType::boss_05);
    EXPECT_EQ(GM::ParseEnum<BossType>("Boss_11"), BossType::boss_11);
    EXPECT_EQ(GM::ParseEnum<BossType>("boss_01"), BossType::boss_01);
    // Apart from the letter case the name must match exactly: no missing zero, no trailing space,
    // and no number outside 01 to 11.
    for (const char* bad : {"boss_12", "boss_5", "", "boss_05 ", "boss_00"})
        EXPECT_FALSE(GM::ParseEnum<BossType>(bad)) << bad;
}

TEST(LevelCheckTest, TheBoardTemplatesAndBossDecideWhetherALevelIsPlayable) {
    const LevelTemplates templates = SomeTemplates();
    struct Case {
        const char* what;
        LevelMap map;
        bool ok;
        const char* reason;
    };
    // The map is taken by value, so each call changes a copy and calls can be nested to fill
    // several cells in one table row.
    auto with = [](LevelMap map, size_t cell, std::string id) {
        map.blocks[cell].id = std::move(id);
        return map;
    };
    auto boss = [](LevelMap map, std::string name) {
        map.boss = std::move(name);
        return map;
    };
    // Cells count row by row from zero: on a board 11 wide, index 13 is column 13 % 11 = 2, row 13
    // / 11 = 1, reported as (2, 1). Index 120 is the last cell, so an unknown name at 123 is past
    // the board and does no harm.
    const Case cases[] = {
        {"empty board", Board(121), true, ""},
        {"one cell short", Board(120), false, "has 120 cells, the board needs 121"},
        {"extra entries are ignored", with(Board(125), 123, "block_nothing"), true, ""},
        {"known templates", with(with(Board(121), 0, "block_simple"), 120, "item_turel"), true, ""},
        {"unknown block", with(Board(121), 13, "block_nothing"), false, "cell (2, 1)"},
        {"unknown item", with(Board(121), 120, "item_nothing"), false,
         "unknown item template \"item_nothing\""},
        {"a block name used as an item", with(Board(121), 5, "item_simple"), false, "item_simple"},
        {"another kind leaves the cell empty", with(Board(121), 5, "wall_stone"), true, ""},
        {"boss in capitals", boss(Board(121), "BOSS_05"), true, ""},
        {"unknown boss", boss(Board(121), "boss_12"), false, "unknown boss \"boss_12\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(LevelFile::Check(c.map, 11, 11, &templates, &error), c.ok) << c.what;
        // An empty reason is found in any text, so for the playable cases this line checks nothing
        // and the result above decides.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    // Without templates only the board and the boss are checked.
    EXPECT_TRUE(LevelFile::Check(with(Board(121), 0, "block_nothing"), 11, 11, nullptr));
    EXPECT_FALSE(LevelFile::Check(Board(120), 11, 11, nullptr));
}

TEST(LevelReadTest, ReadsScrambledFilesAndNamesEveryFailure) {
    TempFolder dir;
    const std::string good = dir / "001.json";
    LevelMap map = Board(121, "block_simple");
    map.crystall = true;
    WriteBytes(good, "\xEF\xBB\xBF" + *LevelFile::Scramble(LevelFile::ToJson(map)));
    std::string error;
    auto read = LevelFile::Load(good, 11, 11, nullptr, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->crystall);
    EXPECT_EQ(read->blocks.size(), 121u);

    // Load unscrambles whatever it reads, so plain JSON is turned into text that no longer parses.
    const std::string plain = dir / "plain.json";  // JSON that was never scrambled
    WriteBytes(plain, LevelFile::ToJson(map));
    const std::string broken = dir / "broken.json";
    WriteBytes(broken, "\xFF\xFE\x00");
    const std::string truncated = dir / "truncated.json";
    // The build key turns each ASCII character into one of two UTF-8 bytes, so 40 bytes hold 20
    // whole characters, up to {"crystall":true,"bo. The cut falls between characters, and the
    // failure is therefore the JSON, not the encoding.
    WriteBytes(truncated, LevelFile::Scramble(LevelFile::ToJson(map)).value().substr(0, 40));
    const std::string shortBoard = dir / "short.json";
    // This one unscrambles and parses well; only the size check at the end of loading stops it.
    WriteBytes(shortBoard, *LevelFile::Scramble(LevelFile::ToJson(Board(50))));
    const std::pair<std::string, const char*> failures[] = {
        {dir / "missing.json", "cannot be read"},
        {plain, "not JSON"},
        {broken, "not UTF-8"},
        {truncated, "not JSON"},
        {shortBoard, "has 50 cells"},
    };
    for (const auto& [path, reason] : failures) {
        EXPECT_FALSE(LevelFile::Load(path, 11, 11, nullptr, &error)) << path;
        EXPECT_NE(error.find(reason), std::string::npos) << path << ": " << error;
    }
}
