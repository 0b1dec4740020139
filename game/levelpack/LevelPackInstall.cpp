#include "game/levelpack/LevelPackInstall.h"

#include <filesystem>

#include "engine/archive/ZipArchive.h"
#include "engine/crypto/Sha256.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace {

// A pack's files are a few kilobytes each; anything far past that is not our pack, and is
// refused before it can fill the disk.
eng::ZipLimits PackLimits(const LevelPackRules& rules) {
    eng::ZipLimits limits;
    limits.maxEntries = static_cast<std::uint64_t>(rules.locations) * (rules.levels + 1) + 1;
    limits.maxEntryBytes = 1u << 20;
    limits.maxTotalBytes = std::max<std::uint64_t>(limits.maxEntries * (64u << 10), 1u << 20);
    return limits;
}

bool Rename(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) error = "cannot rename " + from + " to " + to + ": " + ec.message();
    return !ec;
}

}  // namespace

std::string LevelPackInstall::ArchiveDigest(const std::string& archive) {
    const auto bytes = eng::Files::ReadBytes(archive);
    return bytes ? eng::Sha256::Hex(*bytes) : std::string();
}

bool LevelPackInstall::Install(const std::string& archive, const std::string& levels,
                               const LevelPackRules& rules, const std::string& source,
                               std::atomic<int>& extracted, std::string& error, const Hook& hook) {
    const auto step = [&hook](const char* name) {
        if (hook) hook(name);
    };
    const std::string staging = Staging(levels), aside = Aside(levels);
    std::error_code ec;
    fs::remove_all(staging, ec);
    bool ok = eng::ZipArchive::ExtractAll(archive, staging, extracted, error, PackLimits(rules)) == 1;
    step("extracted");
    ok = ok && LevelPackCheck::Check(staging, rules, error) &&
         LevelPackCheck::WriteRecord(staging, rules, source, ArchiveDigest(archive), error);
    if (!ok) {
        fs::remove_all(staging, ec);
        return false;
    }
    step("recorded");
    fs::remove_all(aside, ec);
    if (fs::exists(levels, ec) && !Rename(levels, aside, error)) {
        fs::remove_all(staging, ec);
        return false;
    }
    step("aside");
    if (!Rename(staging, levels, error)) {
        std::string why;
        Rename(aside, levels, why);  // put the old levels back
        fs::remove_all(staging, ec);
        return false;
    }
    step("swapped");
    fs::remove_all(aside, ec);
    return true;
}

bool LevelPackInstall::Recover(const std::string& levels, const LevelPackRules& rules, std::string& note) {
    const std::string staging = Staging(levels), aside = Aside(levels);
    std::error_code ec;
    std::string error;
    if (!fs::exists(levels, ec)) {
        // A kill between the two renames: the new pack was whole, or at least the old one was.
        if (LevelPackCheck::IsComplete(staging, rules))
            Rename(staging, levels, error);
        else if (LevelPackCheck::IsComplete(aside, rules))
            Rename(aside, levels, error);
    }
    fs::remove_all(staging, ec);
    fs::remove_all(aside, ec);
    fs::remove_all(levels + "/.unpack", ec);  // left by the unpacking of earlier versions
    if (LevelPackCheck::IsComplete(levels, rules, &note)) return true;
    if (!fs::is_directory(levels, ec)) {
        note = "no levels installed";
        return false;
    }
    // Levels unpacked before packs carried a record (with their archive inside): adopted once
    // when they pass the whole check.
    fs::remove(levels + "/levels.zip", ec);
    if (LevelPackCheck::Check(levels, rules, error) &&
        LevelPackCheck::WriteRecord(levels, rules, "earlier", "", error)) {
        note = "levels from an earlier version adopted";
        return true;
    }
    note = "the installed levels are not a whole pack: " + error;
    return false;
}
