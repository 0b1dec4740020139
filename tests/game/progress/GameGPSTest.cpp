// The profile store: typed values with defaults, the stored form, loading and saving across runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProfileFixture.h"
#include "game/progress/AES.h"
#include "game/progress/B64X.h"
#include "tests/support/LogCapture.h"

using ProfileTest = ProfileFixture;

// Exercises the profile store from its typed getters and setters down to the encrypted text in the
// preferences. Setters change only the values in memory, Save writes them out, and NewRun followed
// by Load reads them back from the same folder as a restarted game would. The stored text is made
// and read with the fixture's ForeignEncrypt and ForeignDecrypt, so the format is checked
// independently of the game's own cipher code. The last two tests call AES and B64X directly.
TEST_F(ProfileTest, AFreshInstallGivesTheDefaults) {
    Load();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameGPS::LastLoad(), GameGPS::StoredProfile::None);
    EXPECT_EQ(GameGPS::GetInt("locID", 1), 1);
    EXPECT_EQ(GameGPS::GetString("TScore", "0"), "0");
    EXPECT_EQ(GameGPS::GetFloat("Sound", 0.7f), 0.7f);
    EXPECT_FALSE(GameGPS::HasKey("Money"));
    EXPECT_FALSE(GameGPS::GetBool("GameComplete"));
    EXPECT_EQ(GameGPS::GetInt("Money"), 0);
    EXPECT_EQ(GameGPS::GetString("Journal"), "");
}

TEST_F(ProfileTest, AnEmptyNameIsNeverStoredAndReadsTheDefault) {
    Load();
    GameGPS::SetInt("", 5);
    GameGPS::SetString("", "x");
    GameGPS::SetBool("", true);
    GameGPS::SetFloat("", 1.5f);
    EXPECT_TRUE(GameGPS::data.items.empty());
    EXPECT_FALSE(GameGPS::HasKey(""));
    EXPECT_EQ(GameGPS::GetInt("", 7), 7);
    EXPECT_EQ(GameGPS::GetString("", "d"), "d");
    GameGPS::DeleteKey("");
    // The raw lookup does not test the name.
    GameGPS::ReplaceItem("", "9");
    // The item is there for iInt, while GetInt turns the empty name away first and returns its
    // default.
    EXPECT_EQ(GameGPS::iInt("", 1), 9);
    EXPECT_EQ(GameGPS::GetInt("", 1), 1);
}

TEST_F(ProfileTest, ValuesSurviveASaveAndANewRun) {
    Load();
    GameGPS::SetInt("Money", 150);
    EXPECT_EQ(GameGPS::GetInt("Money", 0), 150);
    EXPECT_TRUE(Stored().empty()) << "setters must not reach storage before Save";
    GameGPS::SetFloat("Music", 0.25f);
    GameGPS::SetBool("GameComplete", true);
    GameGPS::SetString("Location_1", "3,2,-1");
    ASSERT_TRUE(GameGPS::Save());

    NewRun();
    Load();
    EXPECT_EQ(GameGPS::LastLoad(), GameGPS::StoredProfile::Loaded);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameGPS::GetInt("Money", 0), 150);
    // 0.25 is exact in binary and differs from the default, so plain equality is enough.
    EXPECT_EQ(GameGPS::GetFloat("Music", 0.5f), 0.25f);
    EXPECT_TRUE(GameGPS::GetBool("GameComplete", false));
    EXPECT_EQ(GameGPS::GetString("Location_1", ""), "3,2,-1");
}

TEST_F(ProfileTest, TheStoredFormIsCompactOrderedPlainJsonUnderTheCipher) {
    Load();
    GameGPS::SetInt("locID", 3);
    GameGPS::SetInt("Money", 150);
    GameGPS::SetInt("locID", 4);  // replaces in place, keeps its first position
    GameGPS::SetBool("GameComplete", true);
    GameGPS::SetString("Name", "Ана \"Ü\"");
    // In memory the values are scrambled.
    EXPECT_NE(GameGPS::data.items[0].Value, "4");
    ASSERT_TRUE(GameGPS::Save());
    // Numbers and flags are stored as quoted text, with true as 1. locID stays ahead of Money
    // although it was set again later, and letters outside ASCII are kept as UTF-8 while quotes
    // are escaped.
    EXPECT_EQ(ForeignDecrypt(Stored()),
              "{\"realtimeSinceStartup\":0,\"items\":[{\"Key\":\"locID\",\"Value\":\"4\"},"
              "{\"Key\":\"Money\",\"Value\":\"150\"},{\"Key\":\"GameComplete\",\"Value\":\"1\"},"
              "{\"Key\":\"Name\",\"Value\":\"Ана \\\"Ü\\\"\"}]}");
    EXPECT_EQ(GameGPS::StoredJson(), ForeignDecrypt(Stored()));
    // Saving leaves the live values scrambled and readable.
    EXPECT_EQ(GameGPS::GetInt("locID", 1), 4);
    // The same profile stores the same text: nothing of this run's scrambling key leaks out.
    const std::string first = Stored();
    // The clock still stands at 0, so the stamp does not grow and the two texts can be equal.
    ASSERT_TRUE(GameGPS::Save());
    EXPECT_EQ(Stored(), first);
}

TEST_F(ProfileTest, AProfileWrittenByAnotherProgramLoads) {
    // Whitespace, another member order, a float stamp and a missing Value are all fine.
    prefs->SetString(
        GameGPS::ProfileKey,
        ForeignEncrypt("{ \"items\": [ {\"Value\":\"12\", \"Key\":\"Money\"}, {\"Key\":\"Journal\"} ],\n"
                       "  \"realtimeSinceStartup\": 1234.5 }"));
    Load();
    EXPECT_EQ(GameGPS::LastLoad(), GameGPS::StoredProfile::Loaded);
    EXPECT_EQ(GameGPS::GetInt("Money", 0), 12);
    EXPECT_TRUE(GameGPS::HasKey("Journal"));
    // The key exists without a Value, so it reads as empty text and not as the default.
    EXPECT_EQ(GameGPS::GetString("Journal", "x"), "");
    EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 1234.5f);
}

TEST_F(ProfileTest, TheStampAddsTheWholeTimeSinceStartAtEverySave) {
    Load();
    clock.realtimeSinceStartup = 100;
    ASSERT_TRUE(GameGPS::Save());
    clock.realtimeSinceStartup = 200;
    ASSERT_TRUE(GameGPS::Save());
    // The clock counts from the start of the run and its whole reading is added at each save: 0 +
    // 100, then 100 + 200 = 300.
    EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 300.0f);
    NewRun();
    Load();
    EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 300.0f);
    // A new run's clock starts over, so this save adds 0.5 to the loaded 300.
    clock.realtimeSinceStartup = 0.5;
    ASSERT_TRUE(GameGPS::Save());
    EXPECT_NE(ForeignDecrypt(Stored()).find("\"realtimeSinceStartup\":300.5,"), std::string::npos);
}

TEST_F(ProfileTest, ValuesParseByTheirTextForm) {
    Load();
    GameGPS::SetString("GameComplete", "true");
    // Only the stored text decides once the key exists. The word true is not the 1 that SetBool
    // writes, so the result is false even with a default of true.
    EXPECT_FALSE(GameGPS::GetBool("GameComplete", true));
    GameGPS::SetString("Daily", "abc");
    // The default stands in for a missing key only; text that does not parse gives 0.
    EXPECT_EQ(GameGPS::GetInt("Daily", 5), 0);
    EXPECT_EQ(GameGPS::GetFloat("Daily", 5), 0);
    GameGPS::SetBool("Flag", false);
    EXPECT_EQ(GameGPS::GetString("Flag", ""), "0");

    // Surrounding spaces and one sign are accepted. 2147483647 is the largest int, and one more
    // gives 0 instead of wrapping round. Fractions, hex and a double sign give 0 as well.
    const std::pair<const char*, int> ints[] = {
        {"42", 42},        {" 42 ", 42}, {"+7", 7}, {"-3", -3}, {"2147483647", 2147483647},
        {"2147483648", 0}, {"1.5", 0},   {"", 0},   {"+-1", 0}, {"0x10", 0}};
    for (auto [text, value] : ints) EXPECT_EQ(GameGPS::intParse(text), value) << text;
    // The decimal separator is a point whatever the locale, and the words for not-a-number and
    // infinity give 0.
    const std::pair<const char*, float> floats[] = {{"0.7", 0.7f}, {"-2.5", -2.5f}, {"1e3", 1000.0f},
                                                    {"1,5", 0.0f}, {"nan", 0.0f},   {"inf", 0.0f},
                                                    {"", 0.0f}};
    for (auto [text, value] : floats) EXPECT_EQ(GameGPS::floatParse(text), value) << text;

    // The text must carry enough digits to give back the same float, from very small values to
    // nearly the largest.
    for (float v : {0.7f, 0.5f, 1e-7f, 123456.79f, -0.0f, 3.4e38f}) {
        GameGPS::SetFloat("Sound", v);
        EXPECT_EQ(GameGPS::GetFloat("Sound", 9), v);
        // A decimal comma in the text would be read back by floatParse as 0.
        EXPECT_EQ(GameGPS::GetString("Sound", "").find(','), std::string::npos);
    }
}

TEST_F(ProfileTest, DuplicateKeysReadAndWriteOnlyTheFirst) {
    prefs->SetString(
        GameGPS::ProfileKey,
        ForeignEncrypt("{\"realtimeSinceStartup\":5,\"items\":[{\"Key\":\"Money\",\"Value\":\"1\"},"
                       "{\"Key\":\"Money\",\"Value\":\"2\"}]}"));
    Load();
    EXPECT_EQ(GameGPS::GetInt("Money", 0), 1);
    GameGPS::SetInt("Money", 10);
    // The write went to the first duplicate and did not merge or drop the second.
    ASSERT_EQ(GameGPS::data.items.size(), 2u);
    ASSERT_TRUE(GameGPS::Save());
    EXPECT_NE(ForeignDecrypt(Stored()).find(
                  "{\"Key\":\"Money\",\"Value\":\"10\"},{\"Key\":\"Money\",\"Value\":\"2\"}"),
              std::string::npos);
    GameGPS::DeleteKey("Money");
    // DeleteKey removed only the first entry, so the second, untouched since loading, is now the
    // one found.
    EXPECT_EQ(GameGPS::GetInt("Money", 0), 2);
    GameGPS::SetInt("Level", 1);
    EXPECT_EQ(GameGPS::data.items.back().Key, "Level");
}

TEST_F(ProfileTest, ASecondInitializeDoesNothing) {
    Load();
    GameGPS::SetInt("Money", 3);
    // If the second call read the store again, Money would be gone.
    prefs->SetString(GameGPS::ProfileKey, ForeignEncrypt("{\"realtimeSinceStartup\":0,\"items\":[]}"));
    int second = 0;
    GameGPS::Initialize(true, [&] { ++second; });
    EXPECT_EQ(second, 0);
    EXPECT_EQ(calls, 1);
    // Load passed false, so the true of the ignored call must leave no trace either.
    EXPECT_FALSE(GameGPS::enableSavedGames);
    EXPECT_EQ(GameGPS::GetInt("Money", 0), 3);
}

TEST_F(ProfileTest, AnUnreadableProfileIsKeptAsideAndTheGameStartsAfresh) {
    // Each text fails at a later stage than simple absence: the Base64, the 16-byte block size,
    // the JSON syntax, the root object, the type of the stamp and the type of a key.
    const std::string cases[] = {
        "%%% not base64 %%%",
        eng::Base64::Encode(std::vector<std::uint8_t>(15, 7)),  // not whole blocks
        ForeignEncrypt("hello, not JSON"),
        ForeignEncrypt("[1,2,3]"),
        ForeignEncrypt("{\"realtimeSinceStartup\":\"soon\",\"items\":[]}"),
        ForeignEncrypt("{\"items\":[{\"Key\":5,\"Value\":\"1\"}]}"),
    };
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        // An empty folder for each case lets the backup take the number 1 every time.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        NewRun();
        prefs->SetString(GameGPS::ProfileKey, stored);
        prefs->Flush();
        LogCapture log;
        Load();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(GameGPS::LastLoad(), GameGPS::StoredProfile::Unreadable);
        EXPECT_TRUE(GameGPS::data.items.empty());
        EXPECT_EQ(GameGPS::GetInt("locID", 1), 1);
        EXPECT_TRUE(log.Saw("kept aside as")) << (log.errors.empty() ? "" : log.errors[0]);
        std::ifstream backup(dir / "profile.broken-1.txt");
        std::string kept((std::istreambuf_iterator<char>(backup)), std::istreambuf_iterator<char>());
        // The backup is the stored text itself, byte for byte, not a decoded form.
        EXPECT_EQ(kept, stored);
        // Playing on saves a good profile over it; the backup stays.
        GameGPS::SetInt("Money", 9);
        ASSERT_TRUE(GameGPS::Save());
        NewRun();
        Load();
        EXPECT_EQ(GameGPS::GetInt("Money", 0), 9);
        EXPECT_TRUE(std::filesystem::exists(dir / "profile.broken-1.txt"));
    }
}

TEST_F(ProfileTest, DeleteEmptiesTheProfileAndKeepsPlainPreferences) {
    Load();
    GameGPS::SetInt("Money", 5);
    ASSERT_TRUE(GameGPS::Save());
    // Written straight to the preferences beside the profile's single entry, so Delete must leave
    // it alone.
    prefs->SetInt("Rate", 3);
    GameGPS::Delete();
    EXPECT_FALSE(GameGPS::HasKey("Money"));
    EXPECT_FALSE(prefs->HasKey(GameGPS::ProfileKey));
    NewRun();
    EXPECT_EQ(prefs->GetInt("Rate"), 3);
    Load();
    // A deleted profile counts as absent, not as unreadable.
    EXPECT_EQ(GameGPS::LastLoad(), GameGPS::StoredProfile::None);
}

TEST(AesTest, ZeroPaddingToWholeBlocksIsStrippedOnDecrypt) {
    // The lengths sit on both sides of the 16-byte and 32-byte limits.
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u}) {
        const std::string text(length, 'a');
        const std::string cipher = AES::Encrypt(text, "password16chars!");
        // Rounds up: 17 bytes take (17 + 15) / 16 = 2 blocks, 16 take exactly one with no extra
        // padding block, and 0 take none.
        const size_t blocks = (length + 15) / 16;
        EXPECT_EQ(eng::Base64::Decode(cipher)->size(), blocks * 16) << length;
        EXPECT_EQ(AES::Decrypt(cipher, "password16chars!"), text) << length;
    }
    EXPECT_TRUE(AES::Encrypt(std::string(), "p").empty());
    // Another password reads garbage, which is refused instead of handed on.
    EXPECT_FALSE(AES::Decrypt(AES::Encrypt(std::string("{\"items\":[]}"), "one"), "two"));
}

TEST(B64XTest, ScramblesWithTheRunKeyAndReverses) {
    const std::string value = "3,2,-1 Кристалл";
    const std::string scrambled = B64X::Encode(value);
    EXPECT_NE(scrambled, value);
    EXPECT_EQ(B64X::Decode(scrambled), value);
    EXPECT_EQ(B64X::Decrypt(B64X::Encrypt(value, "k"), "k"), value);
    std::vector<std::uint8_t> bytes = {1, 2, 3};
    const std::uint8_t key[] = {1, 1};
    // This overload changes the bytes in place by XOR and repeats the key when the data is longer:
    // 1 ^ 1 = 0, 2 ^ 1 = 3, 3 ^ 1 = 2.
    B64X::Encode(bytes, key);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 3, 2}));
    // Text that is not Base64 gives an empty string instead of an error.
    EXPECT_EQ(B64X::Decode("not base64!"), "");
}
