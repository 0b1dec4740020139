/*
 * Checks saved games shared between two installs through one cloud folder: opening, reading,
 * writing, conflicts, deletion and the selection screen. Install wraps the callback interface of
 * DesktopSavedGames into direct calls by ticking once and returning what the callback delivered. A
 * save must be opened before it is read or written, and a write uses the handle up. Conflicts
 * arise when both installs open the same state before either writes; the next open settles them.
 * Both installs share a hand-moved clock, which sets the order of writes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/services/DesktopSavedGames.h"
#include "engine/services/TestGameServices.h"

namespace eng {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

// One install: its own account state and overlays, the shared cloud folder.
struct Install {
    // saves is built over account and overlays, so those two have to stay declared above it.
    // Signing in here lets tests use the saves straight away.
    Install(const std::filesystem::path& cloud, ManualClock& clock)
        : saves(cloud, account, overlays, clock.Source()) {
        account.SignIn();
    }

    SavedGame Open(std::string_view name, ConflictResolution rule = ConflictResolution::LongestPlaytime) {
        std::optional<SavedGame> opened;
        // This text stays in place if the callback never runs, so a missing answer cannot pass for
        // the empty string that means success.
        std::string error = "no answer";
        saves.OpenWithAutomaticConflictResolution(name, rule, [&](const SavedGame& g, const std::string& e) {
            opened = g;
            error = e;
        });
        // The callbacks capture locals by reference and are delivered on Tick, so Tick has to run
        // before this method returns.
        saves.Tick(0);
        EXPECT_EQ(error, "");
        // A failed open has already been reported by the check above; the empty handle only lets
        // the test carry on without reading an empty optional.
        return opened.value_or(SavedGame{});
    }
    // A negative played leaves the stored playtime as it was, so the default writes new data
    // without touching it.
    std::string Write(const SavedGame& game, Bytes data, double played = -1) {
        std::string error = "no answer";
        saves.WriteData(game, std::move(data), {"", played},
                        [&](const SavedGame&, const std::string& e) { error = e; });
        saves.Tick(0);
        return error;
    }
    std::pair<Bytes, std::string> Read(const SavedGame& game) {
        std::pair<Bytes, std::string> answer{{}, "no answer"};
        saves.ReadData(game, [&](const SavedGame&, const Bytes& d, const std::string& e) {
            answer = {d, e};
        });
        saves.Tick(0);
        return answer;
    }
    // The rule matters only when the open finds several versions; with one or none the result is
    // the same for either rule.
    Bytes OpenAndRead(std::string_view name, ConflictResolution rule = ConflictResolution::LongestPlaytime) {
        return Read(Open(name, rule)).first;
    }

    TestGameServices account;
    ServiceOverlayQueue overlays;
    DesktopSavedGames saves;
};

class DesktopSavedGamesTest : public ::testing::Test {
protected:
    std::filesystem::path Cloud() const { return folder.path / "cloud"; }
    TempFolder folder;
    ManualClock clock;
    // The installs are initialised from folder and clock, so both must be declared before them.
    // Both receive the same cloud path but have their own account and overlays.
    Install phone{Cloud(), clock};
    Install tablet{Cloud(), clock};
};

TEST_F(DesktopSavedGamesTest, TwoInstallsOnOneFolderShareTheSave) {
    EXPECT_EQ(phone.OpenAndRead("profile"), Bytes{});  // nothing in the cloud yet
    ASSERT_EQ(phone.Write(phone.Open("profile"), B("from the phone"), 60), "");
    EXPECT_EQ(tablet.OpenAndRead("profile"), B("from the phone"));

    // Opening after the other install's write sees it: no conflict, one version.
    clock.now += 1s;
    ASSERT_EQ(tablet.Write(tablet.Open("profile"), B("from the tablet"), 30), "");
    EXPECT_EQ(phone.OpenAndRead("profile"), B("from the tablet"));
    EXPECT_EQ(CloudSnapshot::ReadAll(CloudSnapshot::FolderOf(Cloud(), "profile")).size(), 1u);
    // Writing must not leave temporary files behind in the folder that both installs read.
    for (const auto& file : folder.Files()) EXPECT_EQ(file.find(".tmp"), std::string::npos) << file;
}

TEST_F(DesktopSavedGamesTest, ResultsArriveOnlyOnTick) {
    bool answered = false;
    phone.saves.OpenWithAutomaticConflictResolution(
        "profile", ConflictResolution::LongestPlaytime,
        [&](const SavedGame&, const std::string&) { answered = true; });
    EXPECT_FALSE(answered);
    phone.saves.Tick(0.016f);
    EXPECT_TRUE(answered);
}

// Both installs open the same version and both write: the next open keeps one by the rule.
struct ConflictCase {
    ConflictResolution rule;
    double phonePlayed, tabletPlayed;  // the tablet always writes one second later
    const char* winner;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, which
// makes a failing case readable.
void PrintTo(const ConflictCase& c, std::ostream* out) {
    *out << (c.rule == ConflictResolution::LongestPlaytime ? "longest played" : "most recent") << ", played "
         << c.phonePlayed << " / " << c.tabletPlayed << " -> " << c.winner;
}

class SavedGameConflict : public DesktopSavedGamesTest, public ::testing::WithParamInterface<ConflictCase> {};

TEST_P(SavedGameConflict, NextOpenResolvesByTheRuleAndRemovesTheLoser) {
    const ConflictCase c = GetParam();
    // Both handles are taken before either write, so neither install knows of the other's version.
    // Opening the tablet's after the phone's write would give a plain update and no conflict.
    const SavedGame onPhone = phone.Open("profile");
    const SavedGame onTablet = tablet.Open("profile");
    ASSERT_EQ(phone.Write(onPhone, B("phone"), c.phonePlayed), "");
    clock.now += 1s;
    ASSERT_EQ(tablet.Write(onTablet, B("tablet"), c.tabletPlayed), "");
    const auto folderOfSave = CloudSnapshot::FolderOf(Cloud(), "profile");
    // Writing does not settle the conflict: both versions lie side by side until someone opens the
    // save.
    ASSERT_EQ(CloudSnapshot::ReadAll(folderOfSave).size(), 2u);

    EXPECT_EQ(phone.OpenAndRead("profile", c.rule), B(c.winner));
    EXPECT_EQ(CloudSnapshot::ReadAll(folderOfSave).size(), 1u);
    // Once resolved, every install sees the same save whatever rule it asks for.
    EXPECT_EQ(tablet.OpenAndRead("profile", ConflictResolution::MostRecentlySaved), B(c.winner));
}

// With 500 against 100 the longest playtime keeps the phone's version, although the tablet wrote a
// second later; by the most recent rule the tablet wins the same pair. Equal playtimes of 300 fall
// back to the later write.
INSTANTIATE_TEST_SUITE_P(
    Rules, SavedGameConflict,
    ::testing::Values(ConflictCase{ConflictResolution::LongestPlaytime, 500, 100, "phone"},
                      ConflictCase{ConflictResolution::LongestPlaytime, 100, 500, "tablet"},
                      ConflictCase{ConflictResolution::LongestPlaytime, 300, 300, "tablet"},  // tie: later
                      ConflictCase{ConflictResolution::MostRecentlySaved, 500, 100, "tablet"},
                      ConflictCase{ConflictResolution::MostRecentlySaved, 100, 500, "tablet"}));

TEST(DesktopSavedGamesWinner, SameStampAndPlaytimeIsDecidedByIdOnEveryInstall) {
    std::vector<CloudSnapshot> versions(3);
    versions[0].id = "b";
    versions[1].id = "a";
    versions[2].id = "c";
    // With stamp and playtime equal, only the id is left to decide. Without such a last step two
    // installs could each keep a different version.
    for (auto& v : versions) v.modifiedMs = 10, v.playedSeconds = 5;
    EXPECT_EQ(DesktopSavedGames::Winner(versions, ConflictResolution::LongestPlaytime).id, "a");
    // The order is now c, a, b, and "a" must still win: the result may not depend on how the
    // versions happen to be listed.
    std::reverse(versions.begin(), versions.end());
    EXPECT_EQ(DesktopSavedGames::Winner(versions, ConflictResolution::MostRecentlySaved).id, "a");
}

TEST_F(DesktopSavedGamesTest, AWriteClosesTheHandle) {
    const SavedGame game = phone.Open("profile");
    EXPECT_TRUE(game.isOpen);
    ASSERT_EQ(phone.Write(game, B("one")), "");
    // The same handle is handed in a second time and refused, so one open allows one write.
    // Reading through it fails too, as does a handle that was never opened.
    EXPECT_EQ(phone.Write(game, B("two")), "the saved game is not open");
    EXPECT_EQ(phone.Read(game).second, "the saved game is not open");
    EXPECT_EQ(phone.Read(SavedGame{}).second, "the saved game is not open");
    EXPECT_EQ(tablet.OpenAndRead("profile"), B("one"));
}

TEST_F(DesktopSavedGamesTest, WriteKeepsMetadataItIsNotAskedToChange) {
    ASSERT_EQ(phone.Write(phone.Open("profile"), B("one"), 42), "");
    clock.now += 5s;
    // No playtime is passed, so the 42 from the first write has to carry over while the
    // modification time moves on by 5 s.
    ASSERT_EQ(phone.Write(phone.Open("profile"), B("two")), "");
    const SavedGame game = phone.Open("profile");
    EXPECT_DOUBLE_EQ(game.playedSeconds, 42);
    EXPECT_EQ(game.lastModified, clock.now);
}

TEST_F(DesktopSavedGamesTest, NothingWorksWhileSignedOut) {
    // The constructor of Install signed this account in, so the state is turned back here. Both
    // requests must still answer on Tick, with an error text, and the selection must not put up a
    // screen.
    phone.account.signedIn = false;
    std::string openError, selectError;
    phone.saves.OpenWithAutomaticConflictResolution(
        "profile", ConflictResolution::LongestPlaytime,
        [&](const SavedGame&, const std::string& e) { openError = e; });
    phone.saves.ShowSelectSavedGameUI(
        "Select", 5, false, true,
        [&](SelectStatus, const SavedGame&, const std::string& e) { selectError = e; });
    phone.saves.Tick(0);
    EXPECT_NE(openError, "");
    EXPECT_NE(selectError, "");
    EXPECT_EQ(phone.overlays.Count(), 0u);
}

TEST_F(DesktopSavedGamesTest, DeleteRemovesEveryVersion) {
    // Opening on both sides before writing leaves two versions in the folder, as in the conflict
    // tests.
    const SavedGame a = phone.Open("profile");
    const SavedGame b = tablet.Open("profile");
    phone.Write(a, B("a"));
    tablet.Write(b, B("b"));  // a conflict left for later
    std::string error = "no answer";
    // Opening here already settles the conflict before Delete is called. The empty read on the
    // tablet then shows that neither the winner nor the loser comes back.
    phone.saves.Delete(phone.Open("profile"), [&](const std::string& e) { error = e; });
    phone.saves.Tick(0);
    EXPECT_EQ(error, "");
    EXPECT_EQ(tablet.OpenAndRead("profile"), Bytes{});
}

TEST_F(DesktopSavedGamesTest, BrokenVersionFileIsIgnoredAndTheGoodOneRead) {
    ASSERT_EQ(phone.Write(phone.Open("profile"), B("good"), 10), "");
    const auto folderOfSave = CloudSnapshot::FolderOf(Cloud(), "profile");
    // One file parses as JSON but has unusable data, the other looks like an interrupted write.
    // Neither may hide the good version or make the open fail.
    std::ofstream(folderOfSave / "9999999999999-broken.json") << "{\"name\":\"profile\",\"data\":\"@@@\"}";
    std::ofstream(folderOfSave / "x.json.tmp-1-2-3") << "half a write";
    Log::SetQuiet(true);
    EXPECT_EQ(tablet.OpenAndRead("profile"), B("good"));
    Log::SetQuiet(false);
}

TEST_F(DesktopSavedGamesTest, NamesCannotReachOutsideTheCloudFolder) {
    ASSERT_EQ(phone.Write(phone.Open("../../escape"), B("x")), "");
    // rfind with position 0 tests for a prefix. Every file must sit under cloud/save-, so the
    // "../" in the name has not been followed as a path.
    for (const auto& file : folder.Files()) EXPECT_EQ(file.rfind("cloud/save-", 0), 0u) << file;
    EXPECT_EQ(tablet.OpenAndRead("../../escape"), B("x"));
}

TEST_F(DesktopSavedGamesTest, BinaryDataSurvivesTheRoundTrip) {
    Bytes data;
    for (int i = 0; i < 256; ++i) data.push_back(static_cast<std::uint8_t>(i));
    // The lengths 0 to 4 cover data that ends in the middle of a small group of bytes, and 256
    // covers every byte value, zero included. Each round overwrites the same save, so a leftover
    // from the previous length would show up.
    for (std::size_t size : {0u, 1u, 2u, 3u, 4u, 256u}) {
        Bytes part(data.begin(), data.begin() + size);
        ASSERT_EQ(phone.Write(phone.Open("bytes"), part), "");
        EXPECT_EQ(tablet.OpenAndRead("bytes"), part) << size;
    }
}

// The chooser: saves listed newest first, then "Delete" and "Cancel".
TEST_F(DesktopSavedGamesTest, SelectionScreenListsChoosesAndDeletes) {
    phone.Write(phone.Open("older"), B("1"));
    clock.now += 1s;
    phone.Write(phone.Open("profile"), B("2"));
    std::optional<SelectStatus> status;
    std::string chosen;
    // The flags ask for no "New" button but for a "Delete" one, so two saves give four buttons:
    // profile, older, Delete, Cancel.
    auto show = [&] {
        phone.saves.ShowSelectSavedGameUI("Select Saved Game", 5, false, true,
                                          [&](SelectStatus s, const SavedGame& g, const std::string&) {
                                              status = s;
                                              chosen = g.name;
                                          });
    };
    show();
    const ServiceOverlay* chooser = phone.overlays.Top();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->title, "Select Saved Game");
    ASSERT_EQ(chooser->buttons.size(), 4u);
    EXPECT_EQ(chooser->buttons[0].label, "profile");
    EXPECT_EQ(chooser->buttons[1].label, "older");
    EXPECT_EQ(chooser->buttons[2].label, "Delete");

    ASSERT_TRUE(phone.overlays.PressButton(1));
    EXPECT_EQ(phone.overlays.Count(), 0u);
    EXPECT_FALSE(status);  // the answer waits for Tick
    phone.saves.Tick(0);
    EXPECT_EQ(status, SelectStatus::Selected);
    EXPECT_EQ(chosen, "older");

    show();
    // This press keeps the chooser open and changes what the save buttons do: the next press on
    // index 1 removes "older" instead of selecting it. One save fewer moves Cancel from index 3 to
    // 2.
    ASSERT_TRUE(phone.overlays.PressButton(2));  // delete mode
    ASSERT_TRUE(phone.overlays.PressButton(1));  // deletes "older"
    ASSERT_EQ(phone.overlays.Top()->buttons.size(), 3u);
    EXPECT_EQ(phone.overlays.Top()->buttons[0].label, "profile");
    ASSERT_TRUE(phone.overlays.PressButton(2));  // Cancel
    phone.saves.Tick(0);
    // status still held Selected from the first round, so this also shows that a new answer
    // arrived. Cancelling does not undo the deletion.
    EXPECT_EQ(status, SelectStatus::Cancelled);
    EXPECT_EQ(tablet.OpenAndRead("older"), Bytes{});
    EXPECT_EQ(tablet.OpenAndRead("profile"), B("2"));
}

TEST_F(DesktopSavedGamesTest, SelectionScreenShowsAtMostTheAskedNumber) {
    for (const char* name : {"a", "b", "c"}) {
        // Each save gets its own second, which makes "c" the newest; with equal stamps the
        // expected order would not be determined by time.
        clock.now += 1s;
        phone.Write(phone.Open(name), B(name));
    }
    // A limit of 2 keeps the two newest saves and drops "a". The limit does not count "New" and
    // "Cancel", and the last flag being false leaves out "Delete". The callback can be empty
    // because no choice is made here.
    phone.saves.ShowSelectSavedGameUI("Select", 2, true, false, {});
    const ServiceOverlay* chooser = phone.overlays.Top();
    ASSERT_NE(chooser, nullptr);
    std::vector<std::string> labels;
    for (const auto& b : chooser->buttons) labels.push_back(b.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"c", "b", "New", "Cancel"}));
}

}  // namespace
}  // namespace eng
