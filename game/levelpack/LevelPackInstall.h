#pragma once
// Installing a level pack as one transaction, so that a kill at any moment of a first start or
// an update leaves either the old levels or the new ones, never none and never a mix:
//   1. the archive is extracted into "Levels.next" beside the live "Levels" (sizes capped);
//   2. the whole pack is checked there (LevelPackCheck) and refused unless it is exactly a pack;
//   3. its record is written, last of all its files (with the digest of the archive);
//   4. "Levels" goes aside as "Levels.old", "Levels.next" takes its place (two renames), and the
//      old folder is removed.
// Recover, run at every start before anything reads a level, finishes a swap that a kill cut
// between the two renames, removes what an interrupted install left, and says whether the live
// levels are whole; when they are not, the caller unpacks the packaged copy again.
#include <atomic>
#include <functional>
#include <string>

#include "game/core/LevelPackCheck.h"

class LevelPackInstall {
public:
    // Crash tests end the process at these named steps.
    using Hook = std::function<void(const char* step)>;

    static std::string Staging(const std::string& levels) { return levels + ".next"; }
    static std::string Aside(const std::string& levels) { return levels + ".old"; }

    // Runs the transaction; false with the reason in `error` leaves the live levels untouched.
    // `extracted` counts the files extracted so far (read by the loading bar).
    static bool Install(const std::string& archive, const std::string& levels, const LevelPackRules& rules,
                        const std::string& source, std::atomic<int>& extracted, std::string& error,
                        const Hook& hook = {});
    // The digest the record keeps of the archive a pack came from; empty when it cannot be read.
    static std::string ArchiveDigest(const std::string& archive);
    // True when the live levels are whole after the repair; `note` says what was found or done.
    static bool Recover(const std::string& levels, const LevelPackRules& rules, std::string& note);
};
