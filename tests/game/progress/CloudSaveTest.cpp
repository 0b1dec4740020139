// The cloud copy of the profile: its byte layout, adopted at start only when fresher, written
// at every save, and a loading that ends exactly once whatever the cloud answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "engine/services/TestGameServices.h"
#include "engine/services/TestSavedGames.h"
#include "tests/support/LogCapture.h"

namespace {

// Checks the cloud copy of the profile from its bytes up to the game's start and save. The first
// tests compare GameGPS::ToByteArray and GameGPS::ToSource with hand-built bytes and with a second
// reader, and feed them damaged input. The CloudSaveTest cases then run whole starts against test
// doubles for the sign-in and the saved games. There the cloud is filled, the game is attached by
// NewRunWithCloud, the local profile is stored, and LoadFromCloud starts the load and delivers the
// answers. StoreLocal has to follow NewRunWithCloud, because each new run replaces the Preferences
// object it writes to.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

}  // namespace

TEST(CloudBytes, TheSerialisedStringLayoutRoundTrips) {
    const std::string text(200, 'A');
    const std::vector<std::uint8_t> bytes = GameGPS::ToByteArray(text);
    ASSERT_EQ(bytes.size(), 225u) << "17 header + 1 type + 4 id + 2 length + 200 + 1 end";
    // These 24 bytes are everything before the text. 200 does not fit in 7 bits, so its low group
    // 0x48 gets the continuation bit and becomes 0xC8, and the remaining 1 follows as 0x01.
    EXPECT_EQ(
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 24),
        Bytes({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0, 0xC8, 0x01}));
    EXPECT_EQ(bytes.back(), 11);
    EXPECT_EQ(GameGPS::ToSource(bytes), text);
    // 127 is the longest text with a one-byte length, 128 the shortest with two, and 20000 needs
    // three. The Cyrillic word shows that the length counts bytes, not letters.
    for (const std::string& s : {std::string(), std::string("x"), std::string(127, 'q'),
                                 std::string(128, 'r'), std::string(20000, 'z'), std::string("ключ")})
        EXPECT_EQ(GameGPS::ToSource(GameGPS::ToByteArray(s)), s) << s.size();
}

// Read and written from the layout's table alone: a record type byte, four little-endian 32-bit
// integers (root id 1, header id -1, major 1, minor 0), the string record (type 6, object id 1),
// the UTF-8 length in 7-bit groups lowest first, the text, and the end record 11.
struct TableReader {
    // Held by reference, so the bytes must outlive the reader.
    const std::vector<std::uint8_t>& b;
    std::size_t at = 0;
    // Once false it stays false, so a sequence of reads can be checked once at its end.
    bool ok = true;
    // Past the end this yields 0 without moving on, so at never exceeds the size. The 0 has no
    // continuation bit, which also ends the length loop in Text on truncated input.
    std::uint8_t Byte() {
        if (at >= b.size()) ok = false;
        return ok ? b[at++] : 0;
    }
    std::int32_t Int32() {
        std::uint32_t v = 0;
        // The cast comes before the shift because a byte of 0x80 or more moved up by 24 would not
        // fit a signed int. Four 0xFF bytes come out as -1.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    std::optional<std::string> Text() {
        // The || chain evaluates left to right, so the reads happen in the order of the layout and
        // stop at the first mismatch.
        if (Byte() != 0 || Int32() != 1 || Int32() != -1 || Int32() != 1 || Int32() != 0) return std::nullopt;
        if (Byte() != 6 || Int32() != 1) return std::nullopt;
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t g = Byte();
            // For 0xC8 0x01 this gives 0x48 = 72, then adds 1 << 7 = 128, making 200.
            length |= static_cast<std::size_t>(g & 0x7F) << shift;
            if (!(g & 0x80)) break;
        }
        // Exactly the text and one end byte must remain, so both a short buffer and trailing bytes
        // fail. The check has to precede the string's construction, which would otherwise run past
        // the buffer.
        if (!ok || b.size() - at != length + 1) return std::nullopt;
        std::string text(b.begin() + static_cast<std::ptrdiff_t>(at),
                         b.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        // Byte() is called before ok is tested, so a failure of this last read counts too.
        return Byte() == 11 && ok ? std::optional<std::string>(text) : std::nullopt;
    }
};

TEST(CloudBytes, TheGameAndAReaderWrittenFromTheTableUnderstandEachOther) {
    // 100 Cyrillic letters: 200 bytes of UTF-8, so the length takes two groups, 0xC8 0x01.
    std::string text;
    for (int i = 0; i < 100; ++i) text += "ж";
    ASSERT_EQ(text.size(), 200u);
    std::vector<std::uint8_t> hand =
        Bytes({0,    1,   0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,  // header
               6,    1,   0, 0, 0,                                                  // string
               0xC8, 0x01});
    hand.insert(hand.end(), text.begin(), text.end());
    hand.push_back(11);
    EXPECT_EQ(GameGPS::ToSource(hand), text) << "the game reads the hand-built bytes";
    EXPECT_EQ(GameGPS::ToByteArray(text), hand) << "and writes exactly them";
    // What the game writes, read by the table reader, for lengths on both sides of each group.
    for (std::size_t n : {0u, 1u, 127u, 128u, 16383u, 16384u, 70000u}) {
        const std::string s(n, 'p');
        const std::vector<std::uint8_t> bytes = GameGPS::ToByteArray(s);
        // A reader keeps its position, so each text needs a new one.
        TableReader reader{bytes};
        EXPECT_EQ(reader.Text(), s) << n;
    }
}

TEST(CloudBytes, AnythingButExactlyThatLayoutIsRefused) {
    // The text has 12 bytes, so the length is the single byte at index 22, the text starts at 23
    // and the end record is at 35.
    const std::vector<std::uint8_t> good = GameGPS::ToByteArray("profile text");
    std::vector<std::vector<std::uint8_t>> bad = {
        {}, {0}, std::vector<std::uint8_t>(good.begin(), good.end() - 1)};
    // Works on a copy of the good bytes, so each such case is wrong in one byte only.
    auto changed = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> b = good;
        b[at] = value;
        return b;
    };
    bad.push_back(changed(0, 1));    // not a header record
    bad.push_back(changed(1, 2));    // another root object
    bad.push_back(changed(5, 0));    // header id
    // Index 19 is the second byte of the object id, so the id reads 1 + 3 * 256 = 769 instead of
    // 1.
    bad.push_back(changed(19, 3));   // object id
    bad.push_back(changed(9, 2));    // major version
    bad.push_back(changed(17, 7));   // not a string record
    bad.push_back(changed(22, 40));  // length past the end
    bad.push_back(changed(22, 3));   // length short of the end record
    bad.push_back(changed(good.size() - 1, 12));
    std::vector<std::uint8_t> longer = good;
    // The added byte has the value of a valid end record, yet the text must be refused because
    // nothing may follow the first one.
    longer.push_back(11);
    bad.push_back(longer);
    // The length spelt with a needless zero group.
    std::vector<std::uint8_t> overlong(good.begin(), good.begin() + 22);
    // 12 becomes 0x8C followed by 0x00, which still adds up to 12. Only the shortest spelling of a
    // length is accepted.
    overlong.push_back(static_cast<std::uint8_t>(good[22] | 0x80));
    overlong.push_back(0);
    overlong.insert(overlong.end(), good.begin() + 23, good.end());
    bad.push_back(overlong);
    // A length that never ends.
    std::vector<std::uint8_t> endless(good.begin(), good.begin() + 22);
    // Each 0xFF announces another group. Five groups already carry 35 bits, more than a 32-bit
    // length holds, and the bytes run out with the length unfinished.
    for (int i = 0; i < 6; ++i) endless.push_back(0xFF);
    bad.push_back(endless);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(GameGPS::ToSource(bad[i])) << "case " << i;
}

class CloudSaveTest : public ProfileFixture {
protected:
    // AttachCloud comes after NewRun, which resets GameGPS and attaches the new preferences. The
    // services and saves members outlive the run, so the cloud keeps its contents across restarts.
    void NewRunWithCloud() {
        NewRun();
        GameGPS::AttachCloud(&services, &saves);
    }
    // Starts the load with the cloud read on or off and delivers the cloud's answers.
    void LoadFromCloud(bool googleSavedGames = true) {
        calls = 0;
        // The value is read inside the callback, so the tests see what the game would see at the
        // moment loading ends, not what arrives later.
        GameGPS::Initialize(googleSavedGames, [this] {
            ++calls;
            locIDAtComplete = GameGPS::GetInt("locID", 0);
        });
        Answers();
    }
    // Requests are answered only during ticks, so a test must call this after Save before it looks
    // at the cloud. Four ticks are enough for the open and the write that follows it.
    void Answers() {
        for (int i = 0; i < 4; ++i) saves.Tick(0);
    }
    // A profile as another device stored it: stamp and one value, wrapped for the cloud.
    static std::vector<std::uint8_t> CloudProfile(float stamp, int locID) {
        const std::string json = "{\"realtimeSinceStartup\":" + std::to_string(stamp) +
                                 ",\"items\":[{\"Key\":\"locID\",\"Value\":\"" + std::to_string(locID) +
                                 "\"}]}";
        return GameGPS::ToByteArray(ForeignEncrypt(json));
    }
    // The same JSON and cipher as CloudProfile but without the byte layout, which belongs to the
    // cloud copy alone.
    void StoreLocal(float stamp, int locID) {
        prefs->SetString(
            GameGPS::ProfileKey,
            ForeignEncrypt("{\"realtimeSinceStartup\":" + std::to_string(stamp) +
                           ",\"items\":[{\"Key\":\"locID\",\"Value\":\"" + std::to_string(locID) + "\"}]}"));
    }

    bool Logged(std::string_view line) const {
        return std::find(captured.lines.begin(), captured.lines.end(), line) != captured.lines.end();
    }

    LogCapture captured;
    eng::TestGameServices services;
    eng::TestSavedGames saves;
    // -1 differs from the default 0 read in the callback, so a callback that never ran can be told
    // from a profile without locID.
    int locIDAtComplete = -1;
};

TEST_F(CloudSaveTest, ANewDeviceAdoptsTheCloudProfileBeforeAnythingReadsIt) {
    services.SignIn();
    saves.saves["profile"] = CloudProfile(120, 7);
    NewRunWithCloud();
    LoadFromCloud();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(locIDAtComplete, 7) << "complete runs after the cloud copy is in";
    EXPECT_FLOAT_EQ(GameGPS::data.realtimeSinceStartup, 120);
    EXPECT_TRUE(Logged("Saved game data has been retrieved successfully!"));
    EXPECT_TRUE(Stored().empty()) << "the local preference waits for the next save";
}

TEST_F(CloudSaveTest, AFresherLocalProfileStaysAndOverwritesTheCloudAtTheNextSave) {
    services.SignIn();
    saves.saves["profile"] = CloudProfile(50, 7);
    NewRunWithCloud();
    StoreLocal(80, 3);
    LoadFromCloud();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(locIDAtComplete, 3);

    clock.realtimeSinceStartup = 10;
    ASSERT_TRUE(GameGPS::Save());
    Answers();
    EXPECT_EQ(saves.writes, 1);
    EXPECT_EQ(GameGPS::ToSource(saves.saves["profile"]), Stored()) << "the cloud holds the stored text";
    // The loaded stamp 80 plus the 10 seconds on this run's clock.
    EXPECT_DOUBLE_EQ(saves.lastChange.playedSeconds, 90);
    EXPECT_TRUE(Logged("Saved game data has been written successfully!"));
}

TEST_F(CloudSaveTest, TheCloudCopyTakesOverOnlyWhenItsStampIsLarger) {
    struct Case {
        const char* name;
        float local, cloud;
        int locID;  // what the game runs on
    };
    // The cloud copy holds locID 7 and the local one 3 in each case, so the value shows which copy
    // won.
    const Case cases[] = {
        {"newer cloud wins", 40, 41, 7},
        {"older cloud loses", 41, 40, 3},
        {"equal stamps keep the local profile", 40, 40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.SignIn();
        saves.saves["profile"] = CloudProfile(c.cloud, 7);
        NewRunWithCloud();
        StoreLocal(c.local, 3);
        LoadFromCloud();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(locIDAtComplete, c.locID);
    }
}

TEST_F(CloudSaveTest, NotSignedInTheCloudIsNeverCalled) {
    // With stamp 900 against 5 this copy would win if it were read, so ending on 2 shows that it
    // was not.
    saves.saves["profile"] = CloudProfile(900, 8);
    NewRunWithCloud();
    StoreLocal(5, 2);
    LoadFromCloud();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(locIDAtComplete, 2);
    EXPECT_TRUE(Logged("Open saved game: not logged!"));
    ASSERT_TRUE(GameGPS::Save());
    GameGPS::Delete();
    Answers();
    EXPECT_EQ(saves.opens, 0) << "no load, save or delete reaches the cloud";
    EXPECT_EQ(saves.writes, 0);
    EXPECT_EQ(saves.deletes, 0);
    EXPECT_EQ(GameGPS::ToSource(saves.saves["profile"]).has_value(), true) << "the cloud copy is untouched";
}

TEST_F(CloudSaveTest, WithTheCloudReadOffNothingIsReadButSavesStillWrite) {
    services.SignIn();
    saves.saves["profile"] = CloudProfile(500, 9);
    NewRunWithCloud();
    LoadFromCloud(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(saves.opens, 0);
    // Nothing is stored locally, so this is the default and not the cloud's 9.
    EXPECT_EQ(locIDAtComplete, 0);
    ASSERT_TRUE(GameGPS::Save());
    Answers();
    EXPECT_EQ(saves.writes, 1);
    EXPECT_EQ(GameGPS::ToSource(saves.saves["profile"]), Stored());
}

TEST_F(CloudSaveTest, EveryFailureEndsTheLoadOnceOnTheLocalProfileWithALogLine) {
    struct Case {
        const char* name;
        // Spoils one thing in an otherwise good setup.
        std::function<void()> arrange;
        const char* line;  // the log line that starts with this
    };
    const std::vector<Case> cases = {
        {"not signed in", [this] { services.initialized = false; }, "Open saved game: not logged!"},
        {"open fails", [this] { saves.openError = "network"; },
         "OpenAndReadCallback: Open saved game failed with error: network"},
        {"not open", [this] { saves.openAnswersClosed = true; },
         "ReadSavedGame: The saved game is not open."},
        {"read fails", [this] { saves.readError = "gone"; },
         "Reading saved game data failed with error: gone"},
        {"empty", [this] { saves.saves["profile"].clear(); }, "The saved game has no data!"},
        {"not the layout",
         [this] {
             saves.saves["profile"] = Bytes({1, 2, 3});
         },
         "Cloud profile: refused, the saved game is not one serialised text"},
        {"does not decrypt",
         [this] { saves.saves["profile"] = GameGPS::ToByteArray("bm90IGEgcHJvZmlsZQ=="); },
         "Cloud profile: refused, it does not decrypt"},
        {"another key",
         [this] {
             // A well-formed profile, encrypted with a password the game does not have.
             const std::string json = "{\"realtimeSinceStartup\":900,\"items\":[]}";
             std::vector<std::uint8_t> plain(json.begin(), json.end());
             // Zero padding up to whole 16-byte blocks: the 39 bytes of JSON grow to 48.
             plain.resize((plain.size() + 15) / 16 * 16, 0);
             // Salt, round count and key size match those of the fixture's Key, so the password is
             // the only difference.
             const auto key = eng::Pbkdf2::HmacSha1(eng::Utf8::AsBytes("not the password"),
                                                    eng::Utf8::AsBytes(settings::SaltKey), 1000, 16);
             saves.saves["profile"] = GameGPS::ToByteArray(eng::Base64::Encode(
                 *eng::Aes128Cbc::Encrypt(key, eng::Utf8::AsBytes(settings::VIKey), plain)));
         },
         "Cloud profile: refused, "},
        {"not JSON",
         [this] { saves.saves["profile"] = GameGPS::ToByteArray(ForeignEncrypt("{\"items\":7}")); },
         "Cloud profile: refused, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged by an earlier case could satisfy a later one.
        captured.lines.clear();
        services.SignIn();
        saves.openError.clear();
        saves.readError.clear();
        saves.openAnswersClosed = false;
        // Fresher than the local stamp 5, so the cloud's 8 would win if the fault went unnoticed.
        saves.saves["profile"] = CloudProfile(900, 8);
        NewRunWithCloud();
        StoreLocal(5, 2);
        // Runs after the good state is set up, which would otherwise overwrite the fault, and
        // before the load that has to meet it.
        c.arrange();
        LoadFromCloud();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(locIDAtComplete, 2) << "the local profile stays";
        EXPECT_TRUE(std::any_of(captured.lines.begin(), captured.lines.end(),
                                [&](const std::string& l) { return l.starts_with(c.line); }));
    }
}

TEST_F(CloudSaveTest, AnAnswerArrivingAfterANewStartIsDropped) {
    services.SignIn();
    saves.saves["profile"] = CloudProfile(900, 8);
    NewRunWithCloud();
    LoadFromCloud();
    ASSERT_EQ(calls, 1);
    GameGPS::Save();  // its open is still on its way when the game starts anew
    NewRunWithCloud();
    // The saved games double outlives the restart, so the earlier run's open is answered only now.
    // Carrying on with it would raise writes to 1.
    Answers();
    EXPECT_EQ(saves.writes, 0);
}
