/*
 * Builds small zip files in a temporary folder and checks how ZipArchive counts and extracts them.
 * ExtractAll is expected to return 1 when everything was written and 0 when it refuses or fails,
 * with the reason in error, while an atomic counter reports the files written so far. Many tests
 * look at the disk as well as at the result, because a refused archive must leave nothing behind
 * and must not write outside the target folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/archive/ZipArchive.h"
#include "tests/engine/archive/ZipMaker.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

// Reads in binary mode so that patched archives come back byte for byte. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    // With the error code a missing folder gives the end iterator at once, so a target that was
    // never created simply counts as empty. Folders are listed too, not just files.
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator();
         ++it)
        found.push_back(fs::relative(it->path(), folder).string());
    // The file system returns entries in no fixed order, so they are sorted for comparing.
    std::sort(found.begin(), found.end());
    return found;
}

// A level pack as the game ships it: location folders, level files inside.
std::vector<ZipEntry> LevelPack(int locations, int levels) {
    // Each location adds one folder entry plus its files, so LevelPack(10, 3) has 10 + 30 = 40
    // entries. The number in a file is unique to it: level 5 of location 2 holds 2005 and is
    // called 005.json.
    std::vector<ZipEntry> entries;
    for (int loc = 1; loc <= locations; ++loc) {
        const std::string folder = "Location_" + std::to_string(loc) + "/";
        entries.push_back({folder, "", true});
        for (int lvl = 1; lvl <= levels; ++lvl) {
            char name[16];
            std::snprintf(name, sizeof name, "%03d.json", lvl);
            entries.push_back({folder + name, "{\"level\":" + std::to_string(loc * 1000 + lvl) + "}"});
        }
    }
    return entries;
}

class ZipArchiveTest : public ::testing::Test {
protected:
    // Must stay the first member, because the paths below are built from it.
    TempFolder dir;
    std::string zip = dir / "levels.zip";
    std::string target = dir / "Levels";
    // Starts at -1, a value that is no file count, so a 0 found after a refusal must have been
    // written by ExtractAll.
    std::atomic<int> extracted{-1};
    std::string error;
};

TEST_F(ZipArchiveTest, CountsEntriesFoldersIncluded) {
    ASSERT_TRUE(MakeZip(zip, LevelPack(10, 3)));
    EXPECT_EQ(eng::ZipArchive::CountEntries(zip), 40);

    // A file that cannot be read gives -1, not 0, so it differs from an archive without entries.
    // The error argument may be left out, as in the other calls.
    EXPECT_EQ(eng::ZipArchive::CountEntries(dir / "missing.zip", &error), -1);
    EXPECT_NE(error.find("missing.zip"), std::string::npos);
    std::ofstream(dir / "junk.zip") << "this is no zip archive";
    EXPECT_EQ(eng::ZipArchive::CountEntries(dir / "junk.zip"), -1);
}

TEST_F(ZipArchiveTest, ExtractsEverythingOverwritingAndCounting) {
    ASSERT_TRUE(MakeZip(zip, LevelPack(2, 5)));
    fs::create_directories(target + "/Location_1");
    // Longer than the new content, so a file overwritten without being cut would keep a tail of
    // the old text and fail the comparison.
    std::ofstream(target + "/Location_1/001.json") << "old level that is much longer than the new one";
    std::ofstream(target + "/keep.txt") << "not in the archive";

    ASSERT_EQ(eng::ZipArchive::ExtractAll(zip, target, extracted, error), 1) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(extracted.load(), 10);  // files only
    EXPECT_EQ(ReadFile(target + "/Location_1/001.json"), "{\"level\":1001}");
    EXPECT_EQ(ReadFile(target + "/Location_2/005.json"), "{\"level\":2005}");
    EXPECT_EQ(ReadFile(target + "/keep.txt"), "not in the archive");
    // Two folders, ten level files and keep.txt make 13.
    EXPECT_EQ(FilesUnder(target).size(), 2u + 10u + 1u);  // no temporary files left
}

TEST_F(ZipArchiveTest, CountsFromAWorkerWhileTheMainThreadReads) {
    ASSERT_TRUE(MakeZip(zip, LevelPack(10, 40)));
    int result = -1;
    // The worker writes result and error, which are not atomic, so the main thread reads them only
    // after join. The counter is the one value shared while both threads run.
    std::thread worker([&] { result = eng::ZipArchive::ExtractAll(zip, target, extracted, error); });
    std::vector<int> seen;
    // The start value -2 differs from any count, so the first reading is recorded as well. Only
    // changes are kept, and sorted readings mean the count never went backwards.
    for (int last = -2; last != 400;) {
        const int now = extracted.load();
        if (now != last) seen.push_back(now);
        last = now;
        if (now == 400) break;
        std::this_thread::yield();
    }
    worker.join();
    ASSERT_EQ(result, 1) << error;
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 400);
    EXPECT_TRUE(fs::exists(target + "/Location_10/040.json"));
}

// The reason is only a part of the expected message, so the wording around it may change.
struct RefusedCase {
    const char* what;
    ZipEntry entry;
    const char* reason;
};

TEST_F(ZipArchiveTest, RefusesDangerousArchivesBeforeWritingAnything) {
    // In the deep case the first .. cancels Location_1 and the second climbs out of the target, so
    // the whole path has to be judged and not just its beginning.
    const RefusedCase cases[] = {
        {"parent", {"../escaped.json", "x"}, "leaves the target folder"},
        {"deep parent", {"Location_1/../../escaped.json", "x"}, "leaves the target folder"},
        {"absolute", {"/tmp/escaped.json", "x"}, "absolute path"},
        {"backslash", {"Location_1\\..\\..\\escaped.json", "x"}, "backslash"},
        {"drive", {"C:/escaped.json", "x"}, "drive letter"},
        {"symlink", {"Location_1/link", "/etc/passwd", false, S_IFLNK | 0777}, "symbolic link"},
        {"fifo", {"Location_1/pipe", "", false, S_IFIFO | 0644}, "special file"},
        {"oversized", {"Location_1/huge.json", std::string(2 << 20, ' ')}, "more than the"},
    };
    eng::ZipLimits limits;
    // The limit of 1 MiB concerns the last case alone, whose 2 MiB of spaces shrink to very little
    // when packed. The size that counts is the unpacked one.
    limits.maxEntryBytes = 1 << 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A good entry first: even it must not be written when the archive is refused.
        ASSERT_TRUE(MakeZip(zip, {{"Location_1/", "", true}, {"Location_1/001.json", "{}"}, c.entry}));
        // Each case gets its own target, so files left by one case cannot hide or cause a failure
        // in another.
        const std::string into = dir / (std::string("into-") + c.what);
        EXPECT_EQ(eng::ZipArchive::ExtractAll(zip, into, extracted, error, limits), 0);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(extracted.load(), 0);
        EXPECT_TRUE(FilesUnder(into).empty());
        // This is where a plain ../ from the target folder would lead.
        EXPECT_FALSE(fs::exists(dir / "escaped.json"));
    }
    EXPECT_FALSE(fs::exists("/tmp/escaped.json"));
}

TEST_F(ZipArchiveTest, RefusesArchivesAboveTheTotalAndEntryCountCaps) {
    ASSERT_TRUE(MakeZip(zip, LevelPack(3, 10)));  // 30 files of about 15 bytes
    eng::ZipLimits total;
    // The 30 files hold 14 bytes each, 420 in all. Every one is far below 200, so only their sum
    // can break the limit.
    total.maxTotalBytes = 200;
    EXPECT_EQ(eng::ZipArchive::ExtractAll(zip, target, extracted, error, total), 0);
    EXPECT_NE(error.find("more than the 200 bytes"), std::string::npos) << error;

    eng::ZipLimits count;
    // Folder entries count towards this limit too: 3 + 30 = 33.
    count.maxEntries = 20;
    EXPECT_EQ(eng::ZipArchive::ExtractAll(zip, target, extracted, error, count), 0);
    EXPECT_NE(error.find("33 entries"), std::string::npos) << error;
    EXPECT_TRUE(FilesUnder(target).empty());
}

// Rewrites the uncompressed size of the one entry in both of its headers.
void PatchUncompressedSize(const std::string& path, std::uint32_t size) {
    // Both copies of the size must change, or the two headers would contradict each other. The
    // search takes the first match, so this suits only an archive with one entry.
    std::string bytes = ReadFile(path);
    auto patch = [&](const char* signature, std::size_t offset) {
        const auto at = bytes.find(signature, 0, 4);
        ASSERT_NE(at, std::string::npos);
        // Zip stores numbers with the low byte first: 100 becomes 64 00 00 00 in hex.
        for (int i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    };
    patch("PK\x03\x04", 22);  // local file header
    patch("PK\x01\x02", 24);  // central directory
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(ZipArchiveTest, DataLongerThanItsHeaderSaysStopsTheExtraction) {
    // A bomb that lies: the headers claim 100 bytes, the data inflates to 4 MiB.
    ASSERT_TRUE(MakeZip(zip, {{"Location_1/001.json", std::string(4 << 20, 'z')}}));
    PatchUncompressedSize(zip, 100);
    // The patched archive still opens and has its entry, so the failure below comes from
    // extracting it and not from a file broken by the patch.
    ASSERT_EQ(eng::ZipArchive::CountEntries(zip), 1);
    EXPECT_EQ(eng::ZipArchive::ExtractAll(zip, target, extracted, error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(extracted.load(), 0);
    // The claimed 100 bytes pass a check of the headers, so the excess shows only while unpacking.
    // By then the folder exists and stays, but the partial file must be gone.
    EXPECT_FALSE(fs::exists(target + "/Location_1/001.json"));
    EXPECT_EQ(FilesUnder(target), std::vector<std::string>{"Location_1"});
}

TEST_F(ZipArchiveTest, CorruptDataFailsWithAReason) {
    const std::string level(5000, 'q');
    // Stored without compression, so the text stands in the zip as it is and can be found and
    // changed directly.
    ASSERT_TRUE(MakeZip(zip, {{"Location_1/001.json", level, false, 0, true}}));
    std::string bytes = ReadFile(zip);
    const auto at = bytes.find(level.substr(0, 100));
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2500] = 'X';  // the checksum no longer matches
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;

    EXPECT_EQ(eng::ZipArchive::ExtractAll(zip, target, extracted, error), 0);
    EXPECT_NE(error.find("001.json"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(target + "/Location_1/001.json"));
}

TEST_F(ZipArchiveTest, LinkPlantedInTheTargetFolderIsNotFollowed) {
    const std::string outside = dir / "outside";
    fs::create_directories(outside);
    fs::create_directories(target);
    // The archive itself is harmless. The danger sits in the target, where Location_1 already
    // leads to another folder, so checking entry names alone would not catch it.
    fs::create_directory_symlink(outside, target + "/Location_1");
    ASSERT_TRUE(MakeZip(zip, LevelPack(1, 2)));

    EXPECT_EQ(eng::ZipArchive::ExtractAll(zip, target, extracted, error), 0);
    EXPECT_NE(error.find("Location_1"), std::string::npos) << error;
    EXPECT_TRUE(FilesUnder(outside).empty());
}

}  // namespace
